# Game1: the closed-ground exam site. Course: side parking, hill start, curve, right-angle turn,
# reverse parking (last).
# Writes Game1.json beside this file; run it after changing the layout: python3 Game1.gen.py
import math, os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ExamScene import *

roots = []
roots.append(sun(pitch=55, yaw=30))

LW = 3.5  # lane width
HW = LW / 2

# ---- ground and perimeter ----
ground_children = []
roots_ground = obj("Ground", [-7.5, -1.0, -18.0], tag="Ground", components=[
    mesh([150, 2, 170], CONCRETE), boxcol([150, 2, 170])])
roots.append(roots_ground)
# grass beyond the course
roots.append(slab("Grass", -7.5, -18, 190, 210, GRASS, y=-0.06, h=0.02))

def perimeter():
    out = []
    x0, x1, z0, z1 = -52.0, 36.0, -86.0, 48.0
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    out.append(wall("Wall_N", cx, z1, x1 - x0, 0.4, height=1.2))
    out.append(wall("Wall_S", cx, z0, x1 - x0, 0.4, height=1.2))
    out.append(wall("Wall_W", x0, cz, 0.4, z1 - z0, height=1.2))
    out.append(wall("Wall_E", x1, cz, 0.4, z1 - z0, height=1.2))
    return obj("Boundary", components=None, children=out)
roots.append(perimeter())

items = []    # zone parents
paint = []    # visual roads and lines
marks = []

def mark(name, x, z, yaw, y=0.09):
    marks.append(obj(name, [x, y, z], [0, yaw, 0]))

def In(tagcode, name, cx, cz, sx, sz, yaw=0):
    return zone_trigger(name, "In", cx, cz, sx, sz, yaw)

def Out(name, cx, cz, sx, sz, yaw=0):
    return zone_trigger(name, "Out", cx, cz, sx, sz, yaw)

# ---- lane A: northbound along x = 22.5 ----
AX = 22.5
paint.append(slab("LaneA", AX, -29.0, LW, 80.0, ASPHALT))  # z -69 .. 11 (ramp covers -20..16)
paint.append(slab("LaneA_North", AX, 25.0, LW, 18.0, ASPHALT))  # z 16 .. 34
paint.append(line("LaneA_EdgeW", AX - HW, -29.0, 0.15, 80.0))
paint.append(line("LaneA_EdgeE_S", AX + HW, -59.0, 0.15, 22.0))

# ---- side parking (CFTC): bay on the right of lane A, beyond x 25.1 ----
BAY_W, BAY_L = 2.6, 7.45
bx0, bx1 = AX + HW, AX + HW + BAY_W
bz0, bz1 = -48.0, -48.0 + BAY_L
bay_lines = [
    line("BayBack", bx1, (bz0 + bz1) / 2, 0.15, BAY_L + 0.15, tag="CFTC"),
    line("BayFront", (bx0 + bx1) / 2, bz0, BAY_W, 0.15, tag="CFTC"),
    line("BayRear", (bx0 + bx1) / 2, bz1, BAY_W, 0.15, tag="CFTC"),
    line("BayLaneSide", bx0, (bz0 + bz1) / 2, 0.15, BAY_L + 0.15, tag="CFTC"),
]
paint.append(obj("SideParkingBay", [0, 0, 0], children=[slab("BayGround", (bx0 + bx1) / 2, (bz0 + bz1) / 2, BAY_W, BAY_L, ASPHALT, y=0.004)] + bay_lines))
paint.append(line("LaneA_EdgeE_N", AX + HW, (bz1 + (-20.0)) / 2, 0.15, -20.0 - bz1))
items.append(obj("CFTC_Zone", tag="CFTC", children=[
    In("CFTC", "In", AX, -55.0, LW + 0.4, 1.0),
    Out("Out", AX, -34.0, LW + 0.4, 1.0),
]))
mark("Mark_0_CFTC", 22.5, -60.9, 0)

# ---- hill start (BPQB): a 10 % ramp on lane A ----
FOOT, UP, PLAT, DOWN = -20.0, 15.0, 6.0, 15.0
G = math.degrees(math.atan(0.1))
RW = 6.0
top = UP * 0.1
hill = []
hill.append(obj("RampUp", [AX, 0, FOOT + UP / 2], components=[
    mesh([RW, top, UP], CONCRETE, shape="ramp"), {"type": "RampCollider", "size": r([RW, top, UP]), "center": r([0, top / 2, 0])}]))
hill.append(obj("Plateau", [AX, top / 2, FOOT + UP + PLAT / 2], components=[mesh([RW, top, PLAT], CONCRETE), boxcol([RW, top, PLAT])]))
hill.append(obj("RampDown", [AX, 0, FOOT + UP + PLAT + DOWN / 2], [0, 180, 0], components=[
    mesh([RW, top, DOWN], CONCRETE, shape="ramp"), {"type": "RampCollider", "size": r([RW, top, DOWN]), "center": r([0, top / 2, 0])}]))
# markings on the up slope: the side lines bound the stopping area, the yellow band is the target
def on_slope(d):
    """World (y) on the up slope d metres (horizontal) past its foot."""
    return 0.1 * d
slope_len = UP / math.cos(math.radians(G))
line_h = 0.012
def slope_line(name, x, d0, d1, width, tag, color=WHITE):
    dm = (d0 + d1) / 2
    length = (d1 - d0) / math.cos(math.radians(G))
    return obj(name, [x, on_slope(dm) + line_h, FOOT + dm], [-G, 0, 0], tag=tag,
               components=[mesh([width, 0.008, length], color), boxcol([width, 0.3, length], trigger=True, center=[0, -0.14, 0])])
hill_marks = [
    slope_line("Line_W", AX - HW, 0.2, UP - 0.2, 0.15, "Line"),
    slope_line("Line_E", AX + HW, 0.2, UP - 0.2, 0.15, "Line"),
]
TARGET0, TARGET1 = 9.0, 11.0
target = slope_line("Target", AX, TARGET0, TARGET1, LW - 0.4, "BPQB", color=YELLOW)
stopline = obj("StopLine", [AX, on_slope(10.0) + line_h + 0.002, FOOT + 10.0], [-G, 0, 0], components=[mesh([LW - 0.4, 0.008, 0.2], WHITE)])
hill.append(obj("HillMarkings", children=hill_marks + [obj("HillTarget", children=[target]), stopline]))
paint.append(obj("Hill", children=hill))
items.append(obj("BPQB_Zone", tag="BPQB", children=[
    In("BPQB", "In", AX, -25.0, RW, 1.0),
    Out("Out", AX, 22.0, LW + 0.4, 1.0),
]))
mark("Mark_1_BPQB", 22.5, -29.5, 0)

# ---- corner from lane A (north) onto lane B (west) ----
BZ = 38.0
CR = 8.0
corner = arc_points(AX - CR, 34.0 - 4.0 + 0.0, CR, 0, 90, 8)  # centre (14.5, 30)
corner = arc_points(AX - CR, BZ - CR, CR, 0, 90, 8)
paint.append(slab("LaneA_Top", AX, (16.0 + (BZ - CR)) / 2, LW, (BZ - CR) - 16.0 + 0.3, ASPHALT))
paint.extend(polyline_pieces("Corner1", corner, LW, road_piece))
paint.extend(polyline_pieces("Corner1_EdgeO", arc_points(AX - CR, BZ - CR, CR + HW, 0, 90, 8), 0.15, segment_line))
paint.extend(polyline_pieces("Corner1_EdgeI", arc_points(AX - CR, BZ - CR, CR - HW, 0, 90, 8), 0.15, segment_line))
paint.append(line("LaneA_EdgeW_N", AX - HW, (16.0 + BZ - CR) / 2, 0.15, BZ - CR - 16.0))
paint.append(line("LaneA_EdgeE_T", AX + HW, (16.0 + BZ - CR) / 2, 0.15, BZ - CR - 16.0))

# ---- lane B west to the curve; the curve (QXXS): an S of two arcs of radius 7.5 ----
S0X = 3.0          # the S starts here heading west
SR = 7.5
BX1 = AX - CR      # 14.5, where the corner ends
paint.append(slab("LaneB", (S0X + BX1) / 2, BZ, BX1 - S0X + 0.3, LW, ASPHALT))
paint.append(line("LaneB_EdgeN", (S0X + BX1) / 2, BZ + HW, BX1 - S0X, 0.15))
paint.append(line("LaneB_EdgeS", (S0X + BX1) / 2, BZ - HW, BX1 - S0X, 0.15))
arc1c = (S0X, BZ - SR)              # turning left (south): centre south of the road
arc2c = (S0X - 2 * SR, BZ - SR)     # turning right (west)
arc1 = arc_points(arc1c[0], arc1c[1], SR, 90, 180, 12)      # from (3, 38) to (-4.5, 30.5)
arc2 = arc_points(arc2c[0], arc2c[1], SR, 0, -90, 12)       # from (-4.5, 30.5) to (-12, 23)
paint.extend(polyline_pieces("Curve1", arc1, LW, road_piece))
paint.extend(polyline_pieces("Curve2", arc2, LW, road_piece))
curve_edges = []
# The boundary a wheel must not cross lies just beyond each painted edge line (EDGE_OUT).
EDGE_OUT = 0.2
for nm, c, a0, a1 in (("C1", arc1c, 90, 180), ("C2", arc2c, 0, -90)):
    for side, rad, wall_rad in (("O", SR + HW, SR + HW + EDGE_OUT), ("I", SR - HW, SR - HW - EDGE_OUT)):
        pts = arc_points(c[0], c[1], rad, a0, a1, 12)
        paint.extend(polyline_pieces("Curve%s_Edge%s" % (nm, side), pts, 0.15, segment_line))
        wall_pts = arc_points(c[0], c[1], wall_rad, a0, a1, 24)
        curve_edges.extend(polyline_pieces("Curve%s_Wall%s" % (nm, side), wall_pts, 0.1, lambda n, a, b, w: edge_wall_piece(n, a, b)))
S1X, S1Z = arc2[-1]
QOUT = S1X - 6.0
paint.append(slab("LaneC", (S1X + QOUT - 12.0) / 2, S1Z, S1X - (QOUT - 12.0) + 0.3, LW, ASPHALT))
items.append(obj("QXXS_Zone", tag="QXXS", children=[
    In("QXXS", "In", S0X + 2.0, BZ, 1.0, LW + 0.4),
    Out("Out", QOUT, S1Z, 1.0, LW + 0.4),
    obj("CurveEdges", children=curve_edges),
]))
mark("Mark_2_QXXS", 9.5, BZ, -90)

# ---- right-angle turn (ZJZW): west, then a square corner to the south ----
ZIN = QOUT - 8.0          # In
CXL = -38.0               # the south leg's centre line
paint.append(line("LaneC_EdgeN", (S1X + CXL) / 2, S1Z + HW, S1X - CXL, 0.15))
paint.append(line("LaneC_EdgeS", (S1X + CXL + HW) / 2 + 0.0, S1Z - HW, S1X - (CXL + HW), 0.15))
west_leg = slab("ZJZW_West", (QOUT - 12.0 + CXL - HW) / 2, S1Z, (QOUT - 12.0) - (CXL - HW), LW, ASPHALT)
SOUTH_END = 5.0
south_leg = slab("ZJZW_South", CXL, (S1Z + HW + SOUTH_END - 30) / 2, LW, (S1Z + HW) - (SOUTH_END - 30), ASPHALT)
paint.extend([west_leg, south_leg])
zjzw_lines = [
    line("Corner_OutN", (ZIN + 2 + CXL - HW) / 2, S1Z + HW, (ZIN + 2) - (CXL - HW), 0.15),
    line("Corner_OutW", CXL - HW, (S1Z + HW + SOUTH_END - 2) / 2, 0.15, (S1Z + HW) - (SOUTH_END - 2)),
    line("Corner_InS", (ZIN + 2 + CXL + HW) / 2, S1Z - HW, (ZIN + 2) - (CXL + HW), 0.15),
    line("Corner_InE", CXL + HW, (S1Z - HW + SOUTH_END - 2) / 2, 0.15, (S1Z - HW) - (SOUTH_END - 2)),
]
paint.extend(zjzw_lines)
E = HW + EDGE_OUT
zjzw_walls = [
    edge_wall_piece("Wall_OutN", (ZIN + 1.5, S1Z + E), (CXL - E, S1Z + E)),
    edge_wall_piece("Wall_OutW", (CXL - E, S1Z + E), (CXL - E, SOUTH_END - 1.5)),
    edge_wall_piece("Wall_InS", (ZIN + 1.5, S1Z - E), (CXL + E, S1Z - E)),
    edge_wall_piece("Wall_InE", (CXL + E, S1Z - E), (CXL + E, SOUTH_END - 1.5)),
]
items.append(obj("ZJZW_Zone", tag="ZJZW", children=[
    In("ZJZW", "In", ZIN, S1Z, 1.0, LW + 0.4),
    Out("Out", CXL, SOUTH_END, LW + 0.4, 1.0),
    obj("CornerEdges", children=zjzw_walls),
]))
mark("Mark_3_ZJZW", (QOUT + ZIN) / 2, S1Z, -90)

# ---- reverse parking (DCRK): south along x = -38, left into the bay lane, the bay at z -70 or less ----
LANE_Z0, LANE_Z1 = -70.0, -70.0 + 6.45
LZ = (LANE_Z0 + LANE_Z1) / 2
RCR = -60.0 - LZ  # corner radius from the south leg onto the bay lane (heading east)
rc = (CXL + RCR, -60.0)
paint.append(slab("SouthLeg", CXL, (SOUTH_END - 30 + (-60.0)) / 2, LW, (SOUTH_END - 30) - (-60.0) + 0.3, ASPHALT))
rcorner = arc_points(rc[0], rc[1], RCR, 180, 270, 8)
paint.extend(polyline_pieces("Corner2", rcorner, LW, road_piece))
paint.extend(polyline_pieces("Corner2_EdgeO", arc_points(rc[0], rc[1], RCR + HW, 180, 270, 8), 0.15, segment_line))
paint.extend(polyline_pieces("Corner2_EdgeI", arc_points(rc[0], rc[1], RCR - HW, 180, 270, 8), 0.15, segment_line))
paint.append(line("SouthLeg_EdgeW", CXL - HW, (SOUTH_END - 2 + -60.0) / 2, 0.15, (SOUTH_END - 2) - (-60.0)))
paint.append(line("SouthLeg_EdgeE", CXL + HW, (SOUTH_END - 2 + -60.0) / 2, 0.15, (SOUTH_END - 2) - (-60.0)))
LANE_X0, LANE_X1 = rc[0], 8.0
paint.append(slab("BayLane", (LANE_X0 + LANE_X1) / 2, LZ, LANE_X1 - LANE_X0 + 0.3, LANE_Z1 - LANE_Z0, ASPHALT))
paint.append(line("BayLane_EdgeN", (LANE_X0 + LANE_X1) / 2, LANE_Z1, LANE_X1 - LANE_X0, 0.15))
RB_W, RB_L = 2.4, 5.0
BAYX = -20.0
def bay(name, x, tag):
    x0, x1 = x - RB_W / 2, x + RB_W / 2
    z0, z1 = LANE_Z0 - RB_L, LANE_Z0
    ch = [slab(name + "_Ground", x, (z0 + z1) / 2, RB_W, RB_L, ASPHALT, y=0.004),
          line(name + "_W", x0, (z0 + z1) / 2, 0.15, RB_L, tag=tag),
          line(name + "_E", x1, (z0 + z1) / 2, 0.15, RB_L, tag=tag),
          line(name + "_Back", x, z0, RB_W + 0.15, 0.15, tag=tag)]
    return obj(name, children=ch)
paint.append(obj("ReverseBays", children=[bay("Bay_Left", BAYX - RB_W - 0.15, None), bay("ReverseBay", BAYX, "AirWall"), bay("Bay_Right", BAYX + RB_W + 0.15, None)]))
DIN_Z = -20.0
items.append(obj("DCRK_Zone", tag="DCRK", children=[
    In("DCRK", "In", CXL, DIN_Z, LW + 0.4, 1.0),
    Out("Out", 4.0, LZ, 1.0, LANE_Z1 - LANE_Z0 + 0.4),
]))
mark("Mark_4_DCRK", CXL, -14.0, 180)

# a sign on a post at the right of each item's entry, its white band facing the car that comes
BLUE = [0.15, 0.35, 0.8, 1]
def sign(name, x, z, yaw, color=BLUE):
    return obj(name, [x, 0, z], [0, yaw, 0], children=[
        obj("Pole", [0, 1.1, 0], components=[mesh([0.08, 2.2, 0.08], [0.6, 0.6, 0.62, 1])]),
        obj("Plate", [0, 2.3, 0], components=[mesh([0.9, 0.7, 0.05], color)]),
        obj("Band", [0, 2.3, 0.03], components=[mesh([0.7, 0.12, 0.01], WHITE)])])
signs = [sign("Sign_CFTC", AX + HW + 3.2, -57.0, 180), sign("Sign_BPQB", AX + RW / 2 + 0.8, -27.0, 180),
         sign("Sign_QXXS", S0X + 3.0, BZ + HW + 1.0, 90), sign("Sign_ZJZW", ZIN + 2.0, S1Z + HW + 1.0, 90),
         sign("Sign_DCRK", CXL - HW - 1.0, DIN_Z + 2.0, 0)]
roots.append(obj("Signs", children=signs))
roots.append(obj("Roads", children=paint))
roots.append(obj("Items", children=items))
roots.append(obj("CarPos", components=[{"type": "CarPos", "carAllPos": [{"ref": "CarPos/" + m["name"]} for m in marks]}], children=marks))
write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "Game1.json"), "Game1", roots)
