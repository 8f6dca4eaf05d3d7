# Road signs for the scene generators: a pole and a plate with the sign's face laid on its front
# in flat layers (the usual Chinese shapes and colours: warnings a black-bordered yellow
# triangle, instructions blue, prohibitions a red ring), each pictogram built from discs,
# triangles and bars. A sign stands at (x, z) and faces the traffic that comes towards it along
# its local -z; seen from there, local +x is the driver's right.
import math
from ExamScene import obj, mesh

SIGN_BLUE = [0.05, 0.25, 0.72, 1]
SIGN_YELLOW = [0.98, 0.80, 0.05, 1]
SIGN_RED = [0.82, 0.08, 0.08, 1]
SIGN_WHITE = [0.97, 0.97, 0.97, 1]
SIGN_BLACK = [0.05, 0.05, 0.05, 1]
POLE = [0.6, 0.6, 0.62, 1]
BACK = [0.55, 0.56, 0.58, 1]
FACE_HEIGHT = 2.4   # m, the face's middle above the ground
FACE_SCALE = 1.3    # the faces below are drawn about 1 m across; signs stand this much larger
LAYER = 0.006       # m between the face's layers
GLOW = 0.35         # the face's share of its own colour that shows whatever the sun (retroreflection)

def _m(size, color, shape="box", **kw):
    return mesh(size, color, shape=shape, emission=GLOW, **kw)

def disc(name, x, y, layer, radius, color, segments=36):
    """A round patch of the face, centred at (x, y) on it."""
    return obj(name, [x, y, -LAYER * layer], [90, 0, 0],
               components=[_m([1, 1, 1], color, shape="cylinder", radius=radius, height=0.004, segments=segments)])

def triangle(name, x, y, layer, radius, color, apex=90):
    """An equilateral triangle around (x, y) whose corners lie `radius` from it, one at `apex` degrees
    (90: pointing up)."""
    inner = obj("Shape", rot=[90, 0, 0],
                components=[_m([1, 1, 1], color, shape="cylinder", radius=radius, height=0.004, segments=3)])
    return obj(name, [x, y, -LAYER * layer], [0, 0, apex], children=[inner])

def bar(name, x, y, layer, w, h, color, angle=0):
    """A rectangle of w x h centred at (x, y), turned `angle` degrees anticlockwise as seen."""
    return obj(name, [x, y, -LAYER * layer], [0, 0, angle], components=[_m([w, h, 0.004], color)])

def arc(prefix, cx, cy, layer, radius, a0, a1, width, color, pieces=8):
    """A band along a circle around (cx, cy) from angle a0 to a1 (degrees, anticlockwise from +x as seen)."""
    out = []
    step = (a1 - a0) / pieces
    length = 2 * radius * math.sin(math.radians(abs(step)) / 2) + width * 0.6
    for i in range(pieces):
        a = math.radians(a0 + step * (i + 0.5))
        out.append(bar("%s%d" % (prefix, i), cx + radius * math.cos(a), cy + radius * math.sin(a), layer, length, width, color,
                       angle=math.degrees(a) + 90))
    return out

def figure(prefix, x, y, layer, scale, color, stride=1.0):
    """A walking person: head, body, a leg forward and one back, an arm swinging."""
    s = scale
    return [disc(prefix + "Head", x + 0.02 * s, y + 0.36 * s, layer, 0.075 * s, color, segments=20),
            bar(prefix + "Body", x, y + 0.12 * s, layer, 0.11 * s, 0.3 * s, color, angle=-8),
            bar(prefix + "LegF", x + 0.07 * s * stride, y - 0.14 * s, layer, 0.08 * s, 0.28 * s, color, angle=28 * stride),
            bar(prefix + "LegB", x - 0.07 * s * stride, y - 0.14 * s, layer, 0.08 * s, 0.28 * s, color, angle=-24 * stride),
            bar(prefix + "ArmF", x + 0.08 * s, y + 0.14 * s, layer, 0.06 * s, 0.22 * s, color, angle=40),
            bar(prefix + "ArmB", x - 0.08 * s, y + 0.12 * s, layer, 0.06 * s, 0.22 * s, color, angle=-35)]

def car_rear(prefix, x, y, layer, scale, color):
    """A car seen from behind: body, cabin and the two wheels below."""
    s = scale
    return [bar(prefix + "Body", x, y, layer, 0.34 * s, 0.13 * s, color),
            bar(prefix + "Cabin", x, y + 0.12 * s, layer, 0.24 * s, 0.12 * s, color),
            bar(prefix + "WheelL", x - 0.12 * s, y - 0.1 * s, layer, 0.07 * s, 0.08 * s, color),
            bar(prefix + "WheelR", x + 0.12 * s, y - 0.1 * s, layer, 0.07 * s, 0.08 * s, color)]

def arrow_head(name, x, y, layer, size, color, pointing):
    return triangle(name, x, y, layer, size, color, apex=pointing)

# ---- the faces: each a list of layers around (0, 0), about 1 m across ----

def face_school():
    """Warning: children ahead (the school)."""
    parts = [triangle("Border", 0, 0, 1, 0.72, SIGN_BLACK), triangle("Ground", 0, 0, 2, 0.6, SIGN_YELLOW)]
    parts += figure("Big", -0.1, -0.1, 3, 0.55, SIGN_BLACK)
    parts += figure("Small", 0.13, -0.14, 3, 0.42, SIGN_BLACK, stride=-1.0)
    parts.append(bar("Pavement", 0, -0.25, 3, 0.5, 0.035, SIGN_BLACK))
    return parts

def face_crossing():
    """Instruction: a pedestrian crossing (a walker on the zebra in a white triangle on blue)."""
    parts = [bar("Plate", 0, 0, 1, 1.05, 1.05, SIGN_BLUE), triangle("Triangle", 0, -0.04, 2, 0.56, SIGN_WHITE)]
    parts += figure("Walker", 0.0, -0.02, 3, 0.5, SIGN_BLACK)
    for i in range(4):
        parts.append(bar("Stripe%d" % i, -0.21 + i * 0.14, -0.27, 3, 0.08, 0.05, SIGN_BLACK))
    return parts

def face_bus_stop():
    """Instruction: a bus stop (a white bus on blue)."""
    parts = [bar("Plate", 0, 0, 1, 0.8, 1.0, SIGN_BLUE), bar("Bus", 0, 0.05, 2, 0.56, 0.42, SIGN_WHITE)]
    for i, x in enumerate((-0.17, 0.0, 0.17)):
        parts.append(bar("Window%d" % i, x, 0.14, 3, 0.13, 0.12, SIGN_BLUE))
    parts += [bar("Door", 0.21, -0.04, 3, 0.07, 0.2, SIGN_BLUE),
              disc("WheelL", -0.16, -0.17, 3, 0.065, SIGN_BLACK, segments=20), disc("WheelR", 0.16, -0.17, 3, 0.065, SIGN_BLACK, segments=20),
              bar("Kerb", 0, -0.36, 2, 0.6, 0.05, SIGN_WHITE)]
    return parts

def face_u_turn():
    """Instruction: U-turn allowed (a white arrow up on the right, round and down on the left)."""
    parts = [disc("Ground", 0, 0, 1, 0.55, SIGN_BLUE, segments=40)]
    r, w = 0.17, 0.09
    parts.append(bar("Up", r, -0.1, 2, w, 0.36, SIGN_WHITE))
    parts += arc("Bend", 0, 0.08, 2, r, 0, 180, w, SIGN_WHITE)
    parts.append(bar("Down", -r, -0.02, 2, w, 0.2, SIGN_WHITE))
    parts.append(arrow_head("Head", -r, -0.16, 2, 0.12, SIGN_WHITE, -90))
    return parts

def face_lane_change():
    """Instruction: the lane-change stretch (the right lane's arrow moving over into the left lane)."""
    parts = [bar("Plate", 0, 0, 1, 1.0, 0.9, SIGN_BLUE)]
    for i in range(3):
        parts.append(bar("Divider%d" % i, 0, -0.3 + i * 0.28, 2, 0.035, 0.14, SIGN_WHITE))
    parts += [bar("Straight", -0.24, -0.06, 2, 0.07, 0.4, SIGN_WHITE), arrow_head("StraightHead", -0.24, 0.2, 2, 0.1, SIGN_WHITE, 90),
              bar("From", 0.24, -0.24, 2, 0.07, 0.2, SIGN_WHITE), bar("Across", 0.0, 0.0, 2, 0.07, 0.44, SIGN_WHITE, angle=48),
              arrow_head("AcrossHead", -0.16, 0.16, 2, 0.1, SIGN_WHITE, 138)]
    return parts

def face_no_overtaking():
    """Prohibition: no overtaking (a red ring round two cars, the overtaker red on the left)."""
    parts = [disc("Ring", 0, 0, 1, 0.55, SIGN_RED, segments=40), disc("Ground", 0, 0, 2, 0.44, SIGN_WHITE, segments=40)]
    parts += car_rear("Left", -0.16, -0.02, 3, 0.85, SIGN_RED)
    parts += car_rear("Right", 0.16, -0.02, 3, 0.85, SIGN_BLACK)
    return parts

FACES = {"school": face_school, "crossing": face_crossing, "bus_stop": face_bus_stop, "u_turn": face_u_turn,
         "lane_change": face_lane_change, "no_overtaking": face_no_overtaking}

def road_sign(name, kind, x, z, yaw, height=FACE_HEIGHT):
    """A sign of one of FACES standing at (x, z), its face towards the traffic that meets it from local -z."""
    face = obj("Face", [0, height, -0.03], scale=[FACE_SCALE, FACE_SCALE, 1], children=FACES[kind]())
    return obj(name, [x, 0, z], [0, yaw, 0], children=[
        obj("Pole", [0, height / 2, 0.02], components=[mesh([1, 1, 1], POLE, shape="cylinder", radius=0.045, height=height)]),
        obj("Back", [0, height, 0], components=[mesh([0.25, 0.25, 0.04], BACK)]),
        face])
