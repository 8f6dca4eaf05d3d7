# Game2: the road test through a town. Course order: HC, RXHD, TGLK, TGGJZTone, LKYZW, CC, DT,
# BGCD1, JJDWCZ, LKZZW, TGGJZTtwo, QFXX, ZXXS, KBTC.
# Writes Game2.json beside this file; run it after changing the layout: python3 Game2.gen.py
import math, os, sys, random
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ExamScene import *
from RoadSigns import road_sign

random.seed(7)
roots = [sun(pitch=50, yaw=-35)]
LW = 3.5

# ---- the world ----
X0, X1, Z0, Z1 = -600.0, 530.0, -720.0, 600.0
roots.append(obj("Ground", [(X0 + X1) / 2, -1.0, (Z0 + Z1) / 2], tag="Ground",
                 components=[mesh([X1 - X0, 2, Z1 - Z0], GRASS), boxcol([X1 - X0, 2, Z1 - Z0])]))
walls = [
    wall("Wall_N", (X0 + X1) / 2, Z1, X1 - X0, 0.5, height=1.5),
    wall("Wall_S", (X0 + X1) / 2, Z0, X1 - X0, 0.5, height=1.5),
    wall("Wall_W", X0, (Z0 + Z1) / 2, 0.5, Z1 - Z0, height=1.5),
    wall("Wall_E", X1, (Z0 + Z1) / 2, 0.5, Z1 - Z0, height=1.5),
]
roots.append(obj("Boundary", children=walls))

roads, lines_, items, marks, scenery = [], [], [], [], []
PAVE = [0.70, 0.68, 0.64, 1]
DASH, GAP = 2.0, 4.0

def mark(name, x, z, yaw):
    marks.append(obj(name, [x, 0.0, z], [0, yaw, 0]))

def dashed_z(name, x, z0, z1, color=WHITE):
    """A dashed line along z from z0 to z1 at x."""
    out = []
    lo, hi = min(z0, z1), max(z0, z1)
    z, i = lo, 0
    while z + DASH <= hi:
        out.append(line("%s_%d" % (name, i), x, z + DASH / 2, 0.15, DASH, color=color))
        z += DASH + GAP
        i += 1
    return obj(name, children=out)

def dashed_x(name, z, x0, x1, color=WHITE):
    out = []
    lo, hi = min(x0, x1), max(x0, x1)
    x, i = lo, 0
    while x + DASH <= hi:
        out.append(line("%s_%d" % (name, i), x + DASH / 2, z, DASH, 0.15, color=color))
        x += DASH + GAP
        i += 1
    return obj(name, children=out)

def solid_z(name, x, z0, z1, color=WHITE, width=0.15):
    return line(name, x, (z0 + z1) / 2, width, abs(z1 - z0), color=color)

def solid_x(name, z, x0, x1, color=WHITE, width=0.15):
    return line(name, (x0 + x1) / 2, z, abs(x1 - x0), width, color=color)

def lane_trigger_x(name, z, x0, x1):
    """A lane line the judge feels (running along x): its own trigger under a MiddleTrigger parent."""
    t = obj("Line", [(x0 + x1) / 2, 0.5, z], components=[boxcol([abs(x1 - x0), 1.0, 0.15], trigger=True)])
    return obj(name, tag="MiddleTrigger", children=[t])

def lane_trigger_z(name, x, z0, z1):
    t = obj("Line", [x, 0.5, (z0 + z1) / 2], components=[boxcol([0.15, 1.0, abs(z1 - z0)], trigger=True)])
    return obj(name, tag="MiddleTrigger", children=[t])

def zone(code, inn, out):
    return obj(code + "_Zone", tag=code, children=[zone_trigger("In", "In", *inn), zone_trigger("Out", "Out", *out)])

# ---- S1: the boulevard along x 444..466 from the start down to the crossing at z -660 ----
SB0, SB1 = 444.25, 447.75      # southbound lane of the west road
OB1 = SB1 + LW                 # its oncoming (northbound) lane, where the meeting car stands
# The northbound carriageway by its painted lines (centres): the median line, the lane line and
# the edge line. The edge line's inner edge lies 5 to 25 cm beyond the right side of every car
# of the table standing at the pull-over gate (x 464.8): a car whose side stands within 25 cm of
# the line passes, one 40 cm away fails.
NE = 466.12                    # edge line, centre
NBL = NE - LW                  # lane line, centre
NM = NBL - LW                  # median line, centre
NB0, NB1 = NM - 0.2, NE + 0.2  # the carriageway's asphalt
NB_IN = (NM + NBL) / 2         # the inner northbound lane's middle
CZ0, CZ1 = -670.0, -650.0      # the big crossing
TOPZ = 590.0
roads.append(slab("S1_South", (SB0 + SB1) / 2, (TOPZ + CZ1) / 2, SB1 - SB0, TOPZ - CZ1, ASPHALT))
roads.append(slab("S1_North", (NB0 + NB1) / 2, (TOPZ + CZ1) / 2, NB1 - NB0, TOPZ - CZ1, ASPHALT))
roads.append(slab("S1_Oncoming", (SB1 + OB1) / 2, (TOPZ + CZ1) / 2, OB1 - SB1 + 0.1, TOPZ - CZ1, ASPHALT))
roads.append(slab("Median", (OB1 + NB0) / 2, (TOPZ + CZ1) / 2, NB0 - OB1 - 0.3, TOPZ - CZ1, [0.36, 0.55, 0.30, 1], y=0.08, h=0.16))
roads.append(slab("PaveW", SB0 - 2.5, (TOPZ + CZ1) / 2, 5.0, TOPZ - CZ1, PAVE, y=0.07, h=0.14))
roads.append(slab("PaveE", NB1 + 2.5, (TOPZ + CZ1) / 2, 5.0, TOPZ - CZ1, PAVE, y=0.07, h=0.14))
# The west road is a two-way street: its yellow centre line parts the player's southbound lane
# from the oncoming lane.
lines_ += [solid_z("S1_EdgeW", SB0 + 0.2, TOPZ, CZ1), solid_z("S1_Centre", SB1, TOPZ, CZ1, color=YELLOW),
           solid_z("S1_EdgeOncoming", OB1 - 0.2, TOPZ, CZ1),
           solid_z("S1_EdgeMN", NM, TOPZ, CZ1, color=YELLOW), solid_z("S1_EdgeE", NE, TOPZ, CZ1)]
lines_.append(dashed_z("S1_NorthLane_S", NBL, CZ1, 290.0))
lines_.append(dashed_z("S1_NorthLane_N", NBL, 490.0, TOPZ))

# ---- S2: the avenue along z -653..-667 from the crossing west to x -560 ----
WX0, WX1 = -560.0, 442.0
roads.append(slab("S2", (WX0 + CZ1 * 0 + WX1) / 2, -660.0, WX1 - WX0, 14.0, ASPHALT))
roads.append(slab("Crossing", 455.0, -660.0, 26.0, CZ1 - CZ0 + 0.5, ASPHALT))
roads.append(slab("S2_PaveN", (WX0 + WX1) / 2, -650.5, WX1 - WX0, 5.0, PAVE, y=0.07, h=0.14))
roads.append(slab("S2_PaveS", (WX0 + WX1) / 2, -669.5, WX1 - WX0, 5.0, PAVE, y=0.07, h=0.14))
lines_ += [solid_x("S2_EdgeN", -653.2, WX0, WX1), solid_x("S2_EdgeS", -666.8, WX0, WX1)]
# the double yellow centre line, open for the U-turn
UT0, UT1 = -548.0, -518.0
lines_ += [solid_x("S2_CentreA", -659.85, UT1, WX1 - 8, color=YELLOW), solid_x("S2_CentreB", -660.15, UT1, WX1 - 8, color=YELLOW),
           solid_x("S2_CentreWest", -660.0, WX0, UT0, color=YELLOW), dashed_x("S2_UTurn", -660.0, UT0, UT1, color=YELLOW)]
# westbound lane line (z -656.5): dashed along the overtaking stretch, solid elsewhere
lines_ += [dashed_x("S2_WLane_CC", -656.5, 90.0, 300.0), solid_x("S2_WLane_E", -656.5, 300.0, WX1 - 8),
           solid_x("S2_WLane_W", -656.5, WX0, 90.0)]
# eastbound lane line (z -663.5): dashed along the lane-change stretch
lines_ += [dashed_x("S2_ELane_BG", -663.5, -460.0, -330.0), solid_x("S2_ELane_W", -663.5, WX0, -460.0),
           solid_x("S2_ELane_E", -663.5, -330.0, WX1 - 8)]
# a road-end barrier beyond the U-turn
scenery.append(wall("RoadEnd", WX0 - 1.0, -660.0, 0.6, 14.0, height=1.0, color=[0.9, 0.9, 0.9, 1], tag="Untagged"))

# ---- items ----
ZB = LW + 0.6  # zone triggers span a carriageway
# 0 HC, southbound
items.append(zone("HC", (446.0, 500.0, LW + 0.4, 1.0), (446.0, 270.0, LW + 0.4, 1.0)))
mark("Mark_00_HC", 446.0, 510.0, 180)
# 1 RXHD: the zebra crossing at z 100
items.append(zone("RXHD", (446.0, 160.0, LW + 0.4, 1.0), (446.0, 80.0, LW + 0.4, 1.0)))
mark("Mark_01_RXHD", 446.0, 262.0, 180)
zebra = []
for i in range(int((NB1 - SB0) / 1.0)):
    x = SB0 + 0.3 + i * 1.0
    if OB1 < x < NB0: continue
    zebra.append(line("Stripe_%d" % i, x, 100.0, 0.5, 4.0))
scenery.append(obj("Zebra", children=zebra))
# 2 TGLK: a crossing street at z -360
items.append(zone("TGLK", (446.0, -260.0, LW + 0.4, 1.0), (446.0, -380.0, LW + 0.4, 1.0)))
mark("Mark_02_TGLK", 446.0, 72.0, 180)
roads.append(slab("CrossStreet", 455.0, -360.0, 160.0, 12.0, ASPHALT, y=0.006))
lines_ += [solid_x("CrossStreet_Centre", -360.0, 375.0, SB0 - 0.5, color=YELLOW), solid_x("CrossStreet_CentreE", -360.0, NB1 + 0.5, 535.0, color=YELLOW)]
for side, z in (("N", -353.0), ("S", -367.0)):
    scenery.append(obj("CrossZebra" + side, children=[line("S%d" % i, SB0 + 0.3 + i, z, 0.5, 3.0) for i in range(int(NB1 - SB0)) if not (OB1 < SB0 + 0.3 + i < NB0)]))
# 3 TGGJZTone: bus stop on the west kerb at z -470
items.append(zone("TGGJZTone", (446.0, -420.0, LW + 0.4, 1.0), (446.0, -500.0, LW + 0.4, 1.0)))
mark("Mark_03_TGGJZTone", 446.0, -388.0, 180)
# 4 LKYZW: right turn at the big crossing onto S2 westbound
items.append(zone("LKYZW", (446.0, -600.0, LW + 0.4, 1.0), (305.0, -655.0, 1.0, 7.4)))
mark("Mark_04_LKYZW", 446.0, -508.0, 180)
# 5 CC: overtake the standing car at x 200 in the outer westbound lane
items.append(zone("CC", (285.0, -655.0, 1.0, 7.4), (90.0, -655.0, 1.0, 7.4)))
# A lane line is felt only while its item is judged, so each item's lane-line trigger starts a
# car length past its entry (a car astride the line at the entry is recorded entering it) and
# ends before the item is decided.
CAR_CLEAR = 5.0
items.append(lane_trigger_x("CC_LaneLine", -656.5, 95.0, 285.0 - 0.5 - CAR_CLEAR))
mark("Mark_05_CC", 297.0, -654.75, -90)
# 6 DT: U-turn at the west end
items.append(zone("DT", (-510.0, -656.5, 1.0, 7.4), (-470.0, -663.5, 1.0, 7.4)))
mark("Mark_06_DT", 82.0, -654.75, -90)
# 7 BGCD1: lane change eastbound, from the kerb lane into the left lane
items.append(zone("BGCD1", (-450.0, -663.5, 1.0, 7.4), (-340.0, -663.5, 1.0, 7.4)))
items.append(lane_trigger_x("BGCD1_LaneLine", -663.5, -450.0 + 0.5 + CAR_CLEAR, -345.0))
mark("Mark_07_BGCD1", -462.0, -665.25, 90)
# 8 JJDWCZ: up and down a gear before x -50
items.append(zone("JJDWCZ", (-300.0, -663.5, 1.0, 7.4), (-40.0, -663.5, 1.0, 7.4)))
mark("Mark_08_JJDWCZ", -332.0, -661.75, 90)
# 9 LKZZW: left turn at the big crossing onto the northbound carriageway
items.append(zone("LKZZW", (380.0, -663.5, 1.0, 7.4), (NBL, -630.0, NB1 - NB0 + 0.4, 1.0)))
mark("Mark_09_LKZZW", -32.0, -661.75, 90)
# 10 TGGJZTtwo: bus stop on the east kerb at z -455
items.append(zone("TGGJZTtwo", (NBL, -530.0, NB1 - NB0 + 0.4, 1.0), (NBL, -420.0, NB1 - NB0 + 0.4, 1.0)))
mark("Mark_10_TGGJZTtwo", NB_IN, -622.0, 0)
# 11 QFXX: the school at z 0
items.append(zone("QFXX", (NBL, -60.0, NB1 - NB0 + 0.4, 1.0), (NBL, 40.0, NB1 - NB0 + 0.4, 1.0)))
mark("Mark_11_QFXX", NB_IN, -412.0, 0)
# 12 ZXXS: straight on without touching the lane line
items.append(zone("ZXXS", (NBL, 300.0, NB1 - NB0 + 0.4, 1.0), (NBL, 488.0, NB1 - NB0 + 0.4, 1.0)))
items.append(lane_trigger_z("ZXXS_LaneLine", NBL, 300.0 + 0.5 + CAR_CLEAR, 478.0))  # decided at z 480
lines_.append(dashed_z("S1_NorthLane_ZXXS", NBL, 290.0, 490.0))
mark("Mark_12_ZXXS", NB_IN, 48.0, 0)
# 13 KBTC: pull over at the kerb
items.append(zone("KBTC", (NBL, 500.0, NB1 - NB0 + 0.4, 1.0), (NBL, 575.0, NB1 - NB0 + 0.4, 1.0)))
mark("Mark_13_KBTC", NB_IN, 494.0, 0)

# ---- scenery: standing cars, bus stops, the school, houses and trees ----
def standing_car(name, x, z, yaw, color):
    """A parked car: a solid body tagged "Car" (hitting it ends the road test)."""
    body = [mesh([1.8, 0.7, 4.4], color)]
    parts = [obj("Cabin", [0, 0.55, -0.3], components=[mesh([1.6, 0.55, 2.3], [0.16, 0.2, 0.26, 1])])]
    for i, (wx, wz) in enumerate(((-0.85, 1.35), (0.85, 1.35), (-0.85, -1.35), (0.85, -1.35))):
        parts.append(obj("Wheel%d" % i, [wx, -0.3, wz], [0, 0, 90], components=[mesh([1, 1, 1], [0.08, 0.08, 0.08, 1], shape="cylinder", radius=0.33, height=0.25)]))
    return obj(name, [x, 0.65, z], [0, yaw, 0], tag="Car", components=body + [boxcol([1.8, 1.3, 4.4], center=[0, 0.2, 0])], children=parts)

# The meeting car stands in the west road's oncoming lane beside the centre line, inside meeting
# traffic; nothing else stands in a lane the course drives but the car to overtake.
cars = [standing_car("OncomingCar", (SB1 + OB1) / 2, 400.0, 0, [0.75, 0.12, 0.1, 1]),
        standing_car("SlowCar", 200.0, -654.75, -90, [0.15, 0.35, 0.7, 1]),      # overtaken on the avenue
        standing_car("ParkedCar1", 441.0, 330.0, 180, [0.9, 0.9, 0.88, 1]),
        standing_car("ParkedCar2", NB1 + 3.0, -200.0, 0, [0.2, 0.5, 0.3, 1])]
scenery.append(obj("StandingCars", children=cars))

def shelter(name, x, z, facing):
    """A bus stop: roof, back wall, bench and a sign post."""
    ch = [obj("Roof", [0, 2.6, 0], components=[mesh([1.6, 0.1, 6.0], [0.25, 0.45, 0.7, 1])]),
          obj("Back", [0.7 * facing, 1.3, 0], components=[mesh([0.08, 2.5, 6.0], [0.7, 0.85, 0.95, 0.6])]),
          obj("Bench", [0.3 * facing, 0.45, 0], components=[mesh([0.5, 0.1, 3.0], [0.5, 0.35, 0.2, 1])]),
          obj("Post", [-0.6 * facing, 1.4, 3.6], components=[mesh([0.1, 2.8, 0.1], [0.6, 0.6, 0.6, 1])]),
          obj("Board", [-0.6 * facing, 2.6, 3.6], components=[mesh([0.08, 0.6, 0.9], [0.1, 0.4, 0.8, 1])])]
    return obj(name, [x, 0.14, z], children=ch)
scenery.append(shelter("BusStop1", SB0 - 2.2, -470.0, -1))
scenery.append(shelter("BusStop2", NB1 + 2.2, -455.0, 1))
# bus bays painted yellow on the kerb side
lines_ += [line("BusBay1", SB0 + 0.4, -470.0, 0.15, 20.0, color=YELLOW), line("BusBay2", NB1 - 0.4, -455.0, 0.15, 20.0, color=YELLOW)]

# the school beside the northbound carriageway, with its warning sign ahead of it
school = [obj("Building", [NB1 + 22.0, 4.0, 0.0], components=[mesh([18.0, 8.0, 40.0], [0.85, 0.7, 0.55, 1]), boxcol([18.0, 8.0, 40.0])]),
          obj("Roof", [NB1 + 22.0, 8.3, 0.0], components=[mesh([19.0, 0.6, 41.0], [0.55, 0.2, 0.15, 1])]),
          obj("Gate", [NB1 + 8.0, 1.2, 0.0], components=[mesh([0.6, 2.4, 8.0], [0.3, 0.3, 0.35, 1])]),
          obj("Flag", [NB1 + 10.0, 4.0, 12.0], components=[mesh([0.1, 8.0, 0.1], [0.8, 0.8, 0.8, 1])]),
          obj("FlagCloth", [NB1 + 10.0, 7.5, 12.8], components=[mesh([0.05, 1.0, 1.5], [0.85, 0.1, 0.1, 1])])]
scenery.append(obj("School", children=school))
# The signs on the pavement beside the kerb, each facing the traffic it speaks to (yaw 0 faces
# the northbound drivers, 180 the southbound, -90 the westbound, 90 the eastbound).
signs = [road_sign("SchoolSign", "school", NB1 + 1.0, -75.0, 0),
         road_sign("CrossingSign", "crossing", SB0 - 1.0, 150.0, 180),
         road_sign("BusStopSign1", "bus_stop", SB0 - 1.0, -456.0, 180),
         road_sign("BusStopSign2", "bus_stop", NB1 + 1.0, -469.0, 0),
         road_sign("NoOvertakingSign", "no_overtaking", 86.0, -651.8, -90),
         road_sign("UTurnSign", "u_turn", -500.0, -651.8, -90),
         road_sign("LaneChangeSign", "lane_change", -452.0, -668.2, 90)]
scenery.append(obj("Signs", children=signs))

# houses along both sides of the boulevard and the avenue, trees on the median
HOUSE = [[0.86, 0.8, 0.7, 1], [0.75, 0.78, 0.82, 1], [0.9, 0.85, 0.6, 1], [0.8, 0.62, 0.55, 1], [0.7, 0.75, 0.65, 1]]
ROOF = [[0.55, 0.22, 0.18, 1], [0.3, 0.32, 0.38, 1], [0.45, 0.3, 0.2, 1]]
def house(name, x, z, w, d, h, i):
    # solid, so that a car run off the road stops at the wall instead of driving through it
    return obj(name, [x, h / 2, z], components=[mesh([w, h, d], HOUSE[i % len(HOUSE)]), boxcol([w, h, d])],
               children=[obj("Roof", [0, h / 2 + 0.4, 0], components=[mesh([w + 0.6, 0.8, d + 0.6], ROOF[i % len(ROOF)])])])
houses, trees = [], []
i = 0
for z in range(560, -640, -34):
    if -375 < z < -345 or 80 < z < 115 or -490 < z < -440: continue  # the crossing, the zebra, the bus stops
    houses.append(house("HouseW%d" % i, SB0 - 14.0, z, 12.0, 14.0, 6.0 + (i % 3) * 3.0, i))
    if not (-30 < z < 30):  # the school stands there
        houses.append(house("HouseE%d" % i, NB1 + 14.0, z - 12, 12.0, 14.0, 5.0 + (i % 4) * 2.5, i + 2))
    i += 1
for x in range(420, -560, -36):
    if 420 < x: continue
    houses.append(house("HouseN%d" % i, x, -636.0, 14.0, 12.0, 6.0 + (i % 3) * 2.5, i))
    houses.append(house("HouseS%d" % i, x - 15, -684.0, 14.0, 12.0, 5.0 + (i % 4) * 2.0, i + 1))
    i += 1
def tree(name, x, z):
    return obj(name, [x, 0, z], children=[
        obj("Trunk", [0, 1.2, 0], components=[mesh([1, 1, 1], [0.4, 0.27, 0.15, 1], shape="cylinder", radius=0.18, height=2.4)]),
        obj("Crown", [0, 3.3, 0], components=[mesh([1, 1, 1], [0.2, 0.45, 0.18, 1], shape="sphere", radius=1.6)])])
for z in range(580, -640, -24):
    trees.append(tree("MedianTree%d" % z, (OB1 + NB0) / 2, z))
scenery.append(obj("Houses", children=houses))
scenery.append(obj("Trees", children=trees))

roots.append(obj("Roads", children=roads + lines_))
roots.append(obj("Items", children=items))
roots.append(obj("Scenery", children=scenery))
roots.append(obj("CarPos", components=[{"type": "CarPos", "carAllPos": [{"ref": "CarPos/" + m["name"]} for m in marks]}], children=marks))
write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "Game2.json"), "Game2", roots)
