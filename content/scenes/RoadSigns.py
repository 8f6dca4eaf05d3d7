# Road signs for the scene generators: a pole, a grey back plate in the sign's outline and the
# face, a square quad showing the sign's sprite from the "RoadSigns" atlas (drawn at build time
# by tools/uisprites in the usual Chinese shapes and colours: warnings a black-bordered yellow
# triangle, instructions blue, prohibitions a red ring), cut out along the sign's outline.
# A sign stands at (x, z) and faces the traffic that comes towards it along its local -z; seen
# from there, local +x is the driver's right.
from ExamScene import obj, mesh

POLE = [0.6, 0.6, 0.62, 1]
BACK = [0.55, 0.56, 0.58, 1]
FACE_HEIGHT = 2.4   # m, the face's middle above the ground
FACE_SIZE = 1.3     # m, the side of the face's square (the sign itself fills nearly all of it)
GLOW = 0.35         # the face's share of its own colour that shows whatever the sun (retroreflection)
ATLAS = "RoadSigns"

# kind: (sprite, outline of the back plate). The outlines follow the sprites: a disc filling the
# square, a square with rounded corners, a triangle standing on a base 0.8 of the half side
# below the middle (its centre 0.234 below it, its corners 1.13 from the centre).
KINDS = {"school": ("School", "triangle"), "crossing": ("Crossing", "square"), "bus_stop": ("BusStop", "square"),
         "u_turn": ("UTurn", "disc"), "lane_change": ("LaneChange", "square"), "no_overtaking": ("NoOvertaking", "disc")}

def back_plate(outline):
    """The sign's back in grey, a little inside the face's outline so it never shows round it."""
    half = FACE_SIZE / 2
    if outline == "square":
        return obj("Back", [0, 0, 0.01], components=[mesh([FACE_SIZE * 0.97, FACE_SIZE * 0.97, 0.02], BACK)])
    if outline == "disc":
        return obj("Back", [0, 0, 0.01], [90, 0, 0],
                   components=[mesh([1, 1, 1], BACK, shape="cylinder", radius=half * 0.96, height=0.02, segments=32)])
    # A three-sided cylinder turned so that one corner points up.
    inner = obj("Shape", rot=[90, 0, 0],
                components=[mesh([1, 1, 1], BACK, shape="cylinder", radius=half * 1.08, height=0.02, segments=3)])
    return obj("Back", [0, -0.234 * half, 0.01], [0, 0, 90], children=[inner])

def road_sign(name, kind, x, z, yaw, height=FACE_HEIGHT):
    """A sign of one of KINDS standing at (x, z), its face towards the traffic that meets it from local -z."""
    sprite, outline = KINDS[kind]
    # The plane faces +y with the picture's top at +z; turned -90 about x it faces -z, upright.
    face = obj("Face", [0, 0, -0.005], [-90, 0, 0],
               components=[mesh([FACE_SIZE, 1, FACE_SIZE], [1, 1, 1, 1], shape="plane", emission=GLOW,
                                atlas=ATLAS, sprite=sprite)])
    return obj(name, [x, 0, z], [0, yaw, 0], children=[
        obj("Pole", [0, height / 2, 0.07], components=[mesh([1, 1, 1], POLE, shape="cylinder", radius=0.045, height=height)]),
        obj("Plate", [0, height, 0], children=[back_plate(outline), face])])
