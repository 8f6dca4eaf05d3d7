# Game1: the closed-ground exam site. One road runs from the start mark through the five items
# in the course's order (side parking, hill start, curve, right-angle turn, reverse parking),
# bordered all the way by boundary lines: each is a painted white line with an "AirWall"
# trigger exactly on it, so a wheel that reaches the line ends the test, and an item is reached
# only along the road and left only by its exit.
#
# The bays are sized from the longest and widest car of the car table (overall: bumpers, spare
# wheel and mirrors) as real exam grounds size them; scenelint measures the car templates and
# stops the build if a bay is too small for any car. Around each bay the ground the judge's rays
# can reach carries the failing tag under the paint, so the bay's own inside is the only place
# a car passes.
# Writes Game1.json beside this file; run it after changing the layout: python3 Game1.gen.py
import math, os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ExamScene import *

# ---- the cars this ground is built for (scenelint checks these against the car templates) ----
CAR_L = 4.77       # m: overall length of the longest car (bumper to spare wheel)
CAR_W = 2.16       # m: overall width of the widest car (mirror to mirror)
# The judge's rays start inside the body: the least distance from a ray point to the body's end
# (lengthwise) and to its side (mirrors), over all cars.
RAY_IN_LENGTH = 0.33
RAY_IN_SIDE = 0.30
# The failing tag reaches this far in from a bay line's inner edge: a body touching the line's
# inner edge still has its rays clear of it, a body past the line's outer edge has a ray on it.
TAG_IN = 0.25

LW = 3.5           # m: road width (curve, right-angle turn, hill)
HW = LW / 2
LINE = 0.15        # m: painted line width
H = LINE / 2
MARGIN = 0.6       # m: tagged ground between a bay's outer lines and the boundary behind it

roots = []
roots.append(sun(pitch=55, yaw=30))

# ---- ground and perimeter ----
roots.append(obj("Ground", [-7.5, -1.0, -18.0], tag="Ground", components=[
    mesh([150, 2, 170], CONCRETE), boxcol([150, 2, 170])]))
roots.append(slab("Grass", -7.5, -18, 190, 210, GRASS, y=-0.06, h=0.02))

def perimeter():
    out = []
    x0, x1, z0, z1 = -52.0, 36.0, -86.0, 48.0
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    out.append(wall("Wall_N", cx, z1, x1 - x0, 0.4, height=1.2))
    out.append(wall("Wall_S", cx, z0, x1 - x0, 0.4, height=1.2))
    out.append(wall("Wall_W", x0, cz, 0.4, z1 - z0, height=1.2))
    out.append(wall("Wall_E", x1, cz, 0.4, z1 - z0, height=1.2))
    return obj("Perimeter", children=out)
roots.append(perimeter())

items = []      # zone parents
paint = []      # roads and markings
bounds = []     # boundary lines (painted line + "AirWall" trigger on it)
kerbs = []      # kerb stones outside the boundary lines (seen, not touched)
tags = []       # tagged ground under the paint that the judge's rays read
marks = []

def mark(name, x, z, yaw, y=0.09):
    marks.append(obj(name, [x, y, z], [0, yaw, 0]))

def In(cx, cz, sx, sz, yaw=0):
    return zone_trigger("In", "In", cx, cz, sx, sz, yaw)

def Out(cx, cz, sx, sz, yaw=0):
    return zone_trigger("Out", "Out", cx, cz, sx, sz, yaw)

# ---- course helpers ----
BOUND_H = 0.8      # m: a boundary trigger reaches from below the ground to above the car's floor

def boundary_segment(name, a, b, y0=0.0, y1=None):
    """A boundary line from a (x,z) to b (x,z): the painted line and, exactly on it, an
    "AirWall" trigger as wide as the paint. With heights y0, y1 it follows a slope."""
    y1 = y0 if y1 is None else y1
    (ax, az), (bx, bz) = a, b
    dx, dz, dy = bx - ax, bz - az, y1 - y0
    run = math.hypot(dx, dz)
    length = math.hypot(run, dy) + LINE   # the ends overlap the next piece, so corners are closed
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, run))
    cy = (y0 + y1) / 2
    return obj(name, [(ax + bx) / 2, cy + 0.016, (az + bz) / 2], [pitch, yaw, 0], tag="AirWall", components=[
        mesh([LINE, 0.008, length], WHITE),
        boxcol([LINE, BOUND_H, length], trigger=True, center=[0, BOUND_H / 2 - 0.12, 0])])

def kerb_segment(name, a, b, side):
    """Kerb stones 0.5 m outside a boundary line; side +1 puts them on the right of a -> b."""
    (ax, az), (bx, bz) = a, b
    dx, dz = bx - ax, bz - az
    n = math.hypot(dx, dz)
    if n < 0.5:
        return None
    ox, oz = dz / n * 0.55 * side, -dx / n * 0.55 * side
    yaw = math.degrees(math.atan2(dx, dz))
    return obj(name, [(ax + bx) / 2 + ox, 0.06, (az + bz) / 2 + oz], [0, yaw, 0],
               components=[mesh([0.25, 0.12, n], KERB)])

def boundary(prefix, pts, kerb=0):
    """A boundary along the points; kerb +1/-1 lays kerb stones on the right/left of travel."""
    for i in range(len(pts) - 1):
        bounds.append(boundary_segment("%s_%d" % (prefix, i), pts[i], pts[i + 1]))
        if kerb:
            k = kerb_segment("%s_Kerb%d" % (prefix, i), pts[i], pts[i + 1], kerb)
            if k: kerbs.append(k)

def tag_rect(name, tag, x0, x1, z0, z1):
    """Tagged ground for the judge's rays: a flat trigger just under the paint, deep enough that
    an unbounded ray never slips past it, too low for the car's body to touch."""
    return obj(name, [(x0 + x1) / 2, 0.016, (z0 + z1) / 2], tag=tag,
               components=[boxcol([x1 - x0, 0.3, z1 - z0], trigger=True, center=[0, -0.14, 0])])

def tag_frame(prefix, tag, outer, hole):
    """Tagged ground over the rectangle `outer` except the rectangle `hole` (x0, x1, z0, z1)."""
    ox0, ox1, oz0, oz1 = outer
    hx0, hx1, hz0, hz1 = hole
    return [tag_rect(prefix + "_S", tag, ox0, ox1, oz0, hz0),
            tag_rect(prefix + "_N", tag, ox0, ox1, hz1, oz1),
            tag_rect(prefix + "_W", tag, ox0, hx0, hz0, hz1),
            tag_rect(prefix + "_E", tag, hx1, ox1, hz0, hz1)]

def arc(c, radius, a0, a1, steps):
    return arc_points(c[0], c[1], radius, a0, a1, steps)

# ================= lane A, northbound: the start, side parking, the hill =================
AX = 22.5                      # centre line of the hill's lane
AW = AX - HW                   # 20.75: west edge line (centre), the whole length of lane A
START_Z = -65.0                # the course's start: a boundary across the lane behind the start mark

# ---- side parking (CFTC): the bay on the right of a lane 1.5 W + 0.8 wide, beyond x 25.1 ----
SIDE_LANE = 1.5 * CAR_W + 0.8          # clear width of the lane beside the bay
SIDE_BAY_L = 1.5 * CAR_L + 1.0         # clear length of the bay
SIDE_BAY_W = CAR_W + 0.8               # clear width of the bay
SIDE_LANE = math.ceil(SIDE_LANE * 20) / 20
SIDE_BAY_L = math.ceil(SIDE_BAY_L * 20) / 20
SIDE_BAY_W = math.ceil(SIDE_BAY_W * 20) / 20
AE = AW + H + SIDE_LANE + H            # centre of the bay's lane-side line (the lane's east edge)
bx0, bx1 = AE + H, AE + H + SIDE_BAY_W          # the bay's clear inside
bz0 = -52.0
bz1 = bz0 + SIDE_BAY_L
bays = [
    line("BayLaneSide", AE, (bz0 + bz1) / 2, LINE, SIDE_BAY_L + 2 * LINE, tag="CFTC"),
    line("BayBack", bx1 + H, (bz0 + bz1) / 2, LINE, SIDE_BAY_L + 2 * LINE, tag="CFTC"),
    line("BayFront", (AE - H + bx1 + LINE) / 2, bz0 - H, bx1 + LINE - (AE - H), LINE, tag="CFTC"),
    line("BayRear", (AE - H + bx1 + LINE) / 2, bz1 + H, bx1 + LINE - (AE - H), LINE, tag="CFTC"),
]
side_inside = slab("SideBayInside", (bx0 + bx1) / 2, (bz0 + bz1) / 2, SIDE_BAY_W, SIDE_BAY_L, ASPHALT, y=0.004)
side_lane = slab("SideBayLane", (AW + AE) / 2, (bz0 + bz1) / 2, SIDE_LANE, SIDE_BAY_L, ASPHALT, y=0.004)
# Everything around the bay that the rays of a car past the gate (x > 25.1) can reach reads as
# the bay's line: the lane beside it, the margin behind it and the ground beyond.
side_tags = tag_frame("SideBayTag", "CFTC", (AW - 2.0, 33.0, bz0 - 6.0, -26.0),
                      (bx0 + TAG_IN, bx1 - TAG_IN, bz0 + TAG_IN, bz1 - TAG_IN))
paint.append(obj("SideParkingBay", children=[side_lane, side_inside] + bays))
tags.append(obj("SideParkingTags", children=side_tags))
# The boundary runs MARGIN behind the bay's back and front lines; past the bay the ground is
# open up to the lane's taper, room for the front of a car reversing into the bay to swing.
sb_x = bx1 + LINE + MARGIN
sb_z0 = bz0 - LINE - MARGIN
TAPER0, TAPER1 = -34.0, -29.0  # the side-parking width narrows to the hill's lane
HILL_FOOT = -20.0
paint.append(slab("LaneA_South", (AW + AE) / 2, (START_Z + TAPER0) / 2, AE - AW, TAPER0 - START_Z, ASPHALT))
paint.append(slab("BayMargin", (AE + sb_x) / 2, (sb_z0 + TAPER0) / 2, sb_x - AE, TAPER0 - sb_z0, ASPHALT, y=0.003))
paint.append(slab("LaneA_Taper", (AW + sb_x) / 2, (TAPER0 + TAPER1) / 2, sb_x - AW, TAPER1 - TAPER0 + 0.3, ASPHALT))
paint.append(slab("LaneA_Approach", AX, (TAPER1 + HILL_FOOT) / 2, LW, HILL_FOOT - TAPER1 + 0.3, ASPHALT))
boundary("Start", [(AW, START_Z), (AE, START_Z)])
boundary("LaneA_W", [(AW, START_Z), (AW, HILL_FOOT)], kerb=-1)
boundary("LaneA_E", [(AE, START_Z), (AE, sb_z0), (sb_x, sb_z0), (sb_x, TAPER0), (AX + HW, TAPER1), (AX + HW, HILL_FOOT)],
         kerb=1)
SIDE_IN_Z, SIDE_OUT_Z = -57.0, -36.0
items.append(obj("CFTC_Zone", tag="CFTC", children=[
    In((AW + AE) / 2, SIDE_IN_Z, AE - AW + 0.4, 1.0),
    Out((AW + sb_x) / 2, SIDE_OUT_Z, sb_x - AW + 0.4, 1.0),
]))
mark("Mark_0_CFTC", 22.5, -60.9, 0)

# ---- hill start (BPQB): a 10 % ramp on lane A ----
FOOT, UP, PLAT, DOWN = HILL_FOOT, 15.0, 6.0, 15.0
G = math.degrees(math.atan(0.1))
COS_G = math.cos(math.radians(G))
RW = 6.0
top = UP * 0.1
hill = []
hill.append(obj("RampUp", [AX, 0, FOOT + UP / 2], components=[
    mesh([RW, top, UP], CONCRETE, shape="ramp"), {"type": "RampCollider", "size": r([RW, top, UP]), "center": r([0, top / 2, 0])}]))
hill.append(obj("Plateau", [AX, top / 2, FOOT + UP + PLAT / 2], components=[mesh([RW, top, PLAT], CONCRETE), boxcol([RW, top, PLAT])]))
hill.append(obj("RampDown", [AX, 0, FOOT + UP + PLAT + DOWN / 2], [0, 180, 0], components=[
    mesh([RW, top, DOWN], CONCRETE, shape="ramp"), {"type": "RampCollider", "size": r([RW, top, DOWN]), "center": r([0, top / 2, 0])}]))
line_h = 0.012
def on_slope(d):
    """World y on the up slope d metres (horizontal) past its foot."""
    return 0.1 * d
def slope_piece(name, x, d0, d1, width, tag=None, color=WHITE, painted=True, lift=0.0):
    """A marking on the up slope from d0 to d1 metres (horizontal) past its foot; with a tag it is
    also a flat trigger the rays see."""
    dm = (d0 + d1) / 2
    length = (d1 - d0) / COS_G
    comps = []
    if painted: comps.append(mesh([width, 0.008, length], color))
    if tag: comps.append(boxcol([width, 0.3, length], trigger=True, center=[0, -0.14, 0]))
    return obj(name, [x, on_slope(dm) + line_h + lift, FOOT + dm], [-G, 0, 0], tag=tag, components=comps)
# The stop line; a car stops right with its front bumper within 0.5 m of it, on the slope.
STOP_D = 11.5                  # m (horizontal) past the foot: far enough up that every car that
                               # reaches the band stands at y 0.76 or more
STOP_S = STOP_D / COS_G        # the same along the slope
# The judge looks for the target under the two front rays, which sit RAY_IN_LENGTH behind the
# bumper: the band lies that much behind the bumper's window.
BAND_S0, BAND_S1 = STOP_S - 0.5 - RAY_IN_LENGTH, STOP_S + 0.5 - RAY_IN_LENGTH
band_d0, band_d1 = BAND_S0 * COS_G, BAND_S1 * COS_G
hill_marks = [
    # (painted by the boundary lines over the hill)
    slope_piece("Line_W", AX - HW, 0.0, UP, LINE, "Line", painted=False),
    slope_piece("Line_E", AX + HW, 0.0, UP, LINE, "Line", painted=False),
    # the ramp beyond the lane's lines reads as the line too
    slope_piece("Line_WBeyond", (AX - RW / 2 + AX - HW - H) / 2, 0.0, UP, RW / 2 - HW - H, "Line", painted=False),
    slope_piece("Line_EBeyond", (AX + RW / 2 + AX + HW + H) / 2, 0.0, UP, RW / 2 - HW - H, "Line", painted=False),
]
target = slope_piece("Target", AX, band_d0, band_d1, LW - LINE, "BPQB", painted=False)
stopline = slope_piece("StopLine", AX, STOP_D - 0.15, STOP_D + 0.15, LW - LINE, lift=0.002)
ticks = [slope_piece("Tolerance_%s%d" % (s, i), AX + sgn * (HW - 0.35), STOP_D + dd - 0.05, STOP_D + dd + 0.05, 0.5,
                     color=YELLOW, lift=0.002)
         for s, sgn in (("W", -1), ("E", 1)) for i, dd in ((0, -0.5), (1, 0.5))]
hill.append(obj("HillMarkings", children=hill_marks + [obj("HillTarget", children=[target]), stopline] + ticks))
# the lane paved over the hill, so that its lines read against it
hill.append(slope_piece("RampLane", AX, 0.0, UP, LW, color=ASPHALT, lift=-0.006))
hill.append(obj("PlateauLane", [AX, top + line_h - 0.006, FOOT + UP + PLAT / 2], components=[mesh([LW, 0.008, PLAT], ASPHALT)]))
hill.append(obj("DownLane", [AX, top / 2 + line_h - 0.006, FOOT + UP + PLAT + DOWN / 2], [G, 0, 0],
                components=[mesh([LW, 0.008, DOWN / COS_G], ASPHALT)]))
# lane lines over the plateau and the far slope, and the boundaries over the whole hill
for side, x in (("W", AX - HW), ("E", AX + HW)):
    hill.append(obj("PlateauLine_" + side, [x, top + line_h, FOOT + UP + PLAT / 2], components=[mesh([LINE, 0.008, PLAT], WHITE)]))
    hill.append(obj("DownLine_" + side, [x, top / 2 + line_h, FOOT + UP + PLAT + DOWN / 2], [G, 0, 0],
                    components=[mesh([LINE, 0.008, DOWN / COS_G], WHITE)]))
    z0, z1, z2, z3 = FOOT, FOOT + UP, FOOT + UP + PLAT, FOOT + UP + PLAT + DOWN
    bounds.append(boundary_segment("Hill%s_Up" % side, (x, z0), (x, z1), 0.0, top))
    bounds.append(boundary_segment("Hill%s_Top" % side, (x, z1), (x, z2), top, top))
    bounds.append(boundary_segment("Hill%s_Down" % side, (x, z2), (x, z3), top, 0.0))
paint.append(obj("Hill", children=hill))
HILL_END = FOOT + UP + PLAT + DOWN     # 16
items.append(obj("BPQB_Zone", tag="BPQB", children=[
    In(AX, -25.0, LW + 0.4, 1.0),
    Out(AX, 22.0, LW + 0.4, 1.0),
]))
mark("Mark_1_BPQB", 22.5, -29.5, 0)

# ================= the corner onto lane B, westbound; the curve (QXXS) =================
BZ = 38.0
CR = 8.0
cc = (AX - CR, BZ - CR)        # (14.5, 30)
paint.append(slab("LaneA_Top", AX, (HILL_END + cc[1]) / 2, LW, cc[1] - HILL_END + 0.3, ASPHALT))
paint.extend(polyline_pieces("Corner1", arc(cc, CR, 0, 90, 8), LW, road_piece))
S0X = 3.0                      # the S starts here heading west
SR = 7.5
BX1 = AX - CR                  # 14.5, where the corner ends
paint.append(slab("LaneB", (S0X + BX1) / 2, BZ, BX1 - S0X + 0.3, LW, ASPHALT))
arc1c = (S0X, BZ - SR)                  # turning left (south): centre south of the road
arc2c = (S0X - 2 * SR, BZ - SR)         # turning right (west)
arc1 = arc(arc1c, SR, 90, 180, 12)      # from (3, 38) to (-4.5, 30.5)
arc2 = arc(arc2c, SR, 0, -90, 12)       # from (-4.5, 30.5) to (-12, 23)
paint.extend(polyline_pieces("Curve1", arc1, LW, road_piece))
paint.extend(polyline_pieces("Curve2", arc2, LW, road_piece))
S1X, S1Z = arc2[-1]
QOUT = S1X - 6.0
# Left and right edges from the hill's top to the right-angle turn; the curve's edges are the
# lines themselves, so a wheel on a line ends the test.
left_AtoC = ([(AX - HW, HILL_END), (AX - HW, cc[1])] + arc(cc, CR - HW, 0, 90, 12)[1:] +
             [(S0X, BZ - HW)] + arc(arc1c, SR - HW, 90, 180, 16)[1:] + arc(arc2c, SR + HW, 0, -90, 16)[1:])
right_AtoC = ([(AX + HW, HILL_END), (AX + HW, cc[1])] + arc(cc, CR + HW, 0, 90, 12)[1:] +
              [(S0X, BZ + HW)] + arc(arc1c, SR + HW, 90, 180, 16)[1:] + arc(arc2c, SR - HW, 0, -90, 16)[1:])
items.append(obj("QXXS_Zone", tag="QXXS", children=[
    In(S0X + 2.0, BZ, 1.0, LW + 0.4),
    Out(QOUT, S1Z, 1.0, LW + 0.4),
]))
mark("Mark_2_QXXS", 9.5, BZ, -90)

# ================= the right-angle turn (ZJZW): west, then a square corner to the south =================
ZIN = QOUT - 8.0
CXL = -38.0                    # the south leg's centre line
SOUTH_END = 5.0                # the turn's exit on the south leg
paint.append(slab("LaneC", (S1X + CXL - HW) / 2, S1Z, S1X - (CXL - HW) + 0.3, LW, ASPHALT))
left_AtoC += [(CXL + HW, S1Z - HW)]    # the inner corner
right_AtoC += [(CXL - HW, S1Z + HW)]   # the outer corner
items.append(obj("ZJZW_Zone", tag="ZJZW", children=[
    In(ZIN, S1Z, 1.0, LW + 0.4),
    Out(CXL, SOUTH_END, LW + 0.4, 1.0),
]))
mark("Mark_3_ZJZW", (QOUT + ZIN) / 2, S1Z, -90)

# ================= reverse parking (DCRK): south along x = -38, left into the bay lane =================
# The bay lies south of a lane 1.5 L wide, its mouth on the lane's south edge. The mouth sits so
# far north of the gate z -70 that a car whose centre is past the gate has its whole body in.
REV_LANE = math.ceil(1.5 * CAR_L * 20) / 20
RB_L = math.ceil((CAR_L + 0.7) * 20) / 20
RB_W = math.ceil((CAR_W + 0.6) * 20) / 20
GATE_Z = -70.0
CAR_HALF = 2.39                          # m: the longer half of the longest car (centre to spare wheel)
MOUTH = GATE_Z + CAR_HALF + 0.11         # the bay's mouth (the inner edge of the side lines' ends)
BACK = MOUTH - RB_L                      # the back line's inner edge
LANE_N = MOUTH + REV_LANE                # the lane's north edge (clear)
LZ = (MOUTH + LANE_N) / 2
BAYX = -20.0
END_X = 14.0                             # the course's end, past the exit
OUT_X = 4.0
# the corner from the south leg onto the bay lane
oc = (CXL - HW + 10.0, MOUTH - H + 10.0)  # outer edge: radius 10 onto the lane's south edge line
ic = (CXL + HW + 3.0, LANE_N + H + 3.0)   # inner edge: radius 3 onto the north edge line
paint.append(slab("SouthLeg", CXL, (S1Z + HW + oc[1] - 0.5) / 2, LW, (S1Z + HW) - (oc[1] - 0.5), ASPHALT))
paint.append(slab("Corner2", (CXL - HW + oc[0]) / 2, (oc[1] + MOUTH) / 2, oc[0] - (CXL - HW), oc[1] - MOUTH + 0.3, ASPHALT))
paint.append(slab("BayLane", (oc[0] - 0.3 + END_X) / 2, LZ, END_X - oc[0] + 0.3, LANE_N - MOUTH, ASPHALT))
left_AtoC += [(CXL + HW, ic[1])] + arc(ic, 3.0, 180, 270, 6)[1:] + [(END_X, LANE_N + H)]
# the row of three bays: the examined one between two neighbours
def bay_x(k):
    return BAYX + k * (RB_W + LINE)
row_x0 = bay_x(-1) - RB_W / 2 - LINE          # outer edge of the row's west line
row_x1 = bay_x(1) + RB_W / 2 + LINE
rev = []
for k, nm in ((-1, "Bay_Left"), (0, "ReverseBay"), (1, "Bay_Right")):
    x = bay_x(k)
    rev.append(slab(nm + "Inside" if k == 0 else nm + "_Ground", x, (BACK + MOUTH) / 2, RB_W, RB_L, ASPHALT, y=0.004))
for k in range(-1, 3):   # the side lines, shared by neighbours
    x = bay_x(k) - RB_W / 2 - H
    rev.append(line("BayLine_%d" % (k + 1), x, (BACK - LINE + MOUTH) / 2, LINE, RB_L + LINE, tag="AirWall"))
rev.append(line("BayBackLine", BAYX, BACK - H, row_x1 - row_x0, LINE, tag="AirWall"))
# (turned so that its local x runs across the lane, as scenelint measures lanes)
rev_lane = slab("ReverseBayLane", BAYX, LZ, REV_LANE, row_x1 - row_x0, ASPHALT, y=0.004, yaw=90)
paint.append(obj("ReverseBays", children=[rev_lane] + rev))
# Past the gate the rays can only reach ground south of the lane: all of it reads as a line
# but the examined bay's inside (the neighbours and the margin behind the row included).
rev_tags = tag_frame("ReverseBayTag", "AirWall", (-51.8, 35.8, -85.8, MOUTH),
                     (BAYX - RB_W / 2 + TAG_IN, BAYX + RB_W / 2 - TAG_IN, BACK + TAG_IN, MOUTH - TAG_IN))
tags.append(obj("ReverseParkingTags", children=rev_tags))
rb_x0, rb_x1, rb_z = row_x0 - MARGIN, row_x1 + MARGIN, BACK - LINE - MARGIN
paint.append(slab("RowMargin", BAYX, (rb_z + BACK) / 2, rb_x1 - rb_x0, BACK - rb_z, ASPHALT, y=0.003))
right_AtoC += ([(CXL - HW, oc[1])] + arc(oc, 10.0, 180, 270, 10)[1:] +
               [(rb_x0, MOUTH - H), (rb_x0, rb_z), (rb_x1, rb_z), (rb_x1, MOUTH - H), (END_X, MOUTH - H)])
boundary("Left", left_AtoC, kerb=-1)
boundary("Right", right_AtoC, kerb=1)
boundary("End", [(END_X, MOUTH - H), (END_X, LANE_N + H)], kerb=1)
DIN_Z = -20.0
items.append(obj("DCRK_Zone", tag="DCRK", children=[
    In(CXL, DIN_Z, LW + 0.4, 1.0),
    Out(OUT_X, LZ, 1.0, LANE_N - MOUTH + 0.4),
]))
mark("Mark_4_DCRK", CXL, -14.0, 180)

# a sign on a post at the right of each item's entry, its white band facing the car that comes
BLUE = [0.15, 0.35, 0.8, 1]
def sign(name, x, z, yaw, color=BLUE):
    return obj(name, [x, 0, z], [0, yaw, 0], children=[
        obj("Pole", [0, 1.1, 0], components=[mesh([0.08, 2.2, 0.08], [0.6, 0.6, 0.62, 1])]),
        obj("Plate", [0, 2.3, 0], components=[mesh([0.9, 0.7, 0.05], color)]),
        obj("Band", [0, 2.3, 0.03], components=[mesh([0.7, 0.12, 0.01], WHITE)])])
signs = [sign("Sign_CFTC", AE + 1.4, SIDE_IN_Z - 1.0, 180), sign("Sign_BPQB", AX + RW / 2 + 0.8, -27.0, 180),
         sign("Sign_QXXS", S0X + 3.0, BZ + HW + 1.4, 90), sign("Sign_ZJZW", ZIN + 2.0, S1Z + HW + 1.4, 90),
         sign("Sign_DCRK", CXL - HW - 1.4, DIN_Z + 2.0, 0)]
roots.append(obj("Signs", children=signs))
roots.append(obj("Roads", children=paint))
roots.append(obj("Boundary", children=bounds))
roots.append(obj("Kerbs", children=kerbs))
roots.append(obj("RayTags", children=tags))
roots.append(obj("Items", children=items))
roots.append(obj("CarPos", components=[{"type": "CarPos", "carAllPos": [{"ref": "CarPos/" + m["name"]} for m in marks]}], children=marks))
write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "Game1.json"), "Game1", roots)
