# Writes SaiDao.json beside this file: the taxi town. A 3 x 3 grid of two-lane streets 80 m
# apart (lanes 3.5 m, right-hand traffic), raised pavements with kerbs, zebra crossings at every
# crossing, blocks of houses, trees and street lamps, and the order points at the kerbs.
# Run it after changing the layout: python3 SaiDao.gen.py
import json, os, random

rnd = random.Random(7)
LANE = 3.5
HALF = LANE            # carriageway half-width (one lane each way)
PAVE = 3.0             # pavement width
KERB_H = 0.15          # pavement height
STREETS = [-80.0, 0.0, 80.0]
EXTENT = 110.0         # the streets run from -EXTENT to EXTENT
ASPHALT = [0.2, 0.21, 0.23, 1]
PAVING = [0.62, 0.6, 0.56, 1]
KERB = [0.8, 0.8, 0.78, 1]
GRASS = [0.33, 0.52, 0.27, 1]
WHITE = [0.93, 0.93, 0.9, 1]
YELLOW = [0.95, 0.75, 0.15, 1]

roots = []

def box(name, pos, size, color, collider=False):
    comps = [{"type": "MeshRenderer", "mesh": "box", "size": size, "color": color}]
    if collider:
        comps.append({"type": "BoxCollider", "size": size})
    return {"name": name, "position": pos, "components": comps}

def group(name, children, pos=(0, 0, 0), rot=None):
    g = {"name": name, "position": list(pos), "children": children}
    if rot is not None:
        g["rotation"] = rot
    return g

# Ground: the collider everything stands on (top at y = 0) and the grass beyond the town.
roots.append({"name": "Ground", "tag": "Ground", "position": [0, -1, 0], "components": [
    {"type": "MeshRenderer", "mesh": "box", "size": [600, 2, 600], "color": GRASS},
    {"type": "BoxCollider", "size": [600, 2, 600]}]})
roots.append({"name": "Sun", "rotation": [48, 35, 0], "components": [{"type": "Light", "intensity": 1.15}]})

# Streets: asphalt, centre lines (dashed 2 m painted, 4 m gap; solid near crossings), edge lines.
road = []
L = 2 * EXTENT
for i, s in enumerate(STREETS):
    road.append(box(f"StreetNS{i}", [s, 0.005, 0], [2 * HALF, 0.01, L], ASPHALT))
    road.append(box(f"StreetEW{i}", [0, 0.006, s], [L, 0.01, 2 * HALF], ASPHALT))
marks = []
def is_near_crossing(v):
    return any(abs(v - c) < HALF + PAVE + 4 for c in STREETS)
for i, s in enumerate(STREETS):
    v = -EXTENT
    n = 0
    while v < EXTENT - 2:
        c = v + 1
        if not is_near_crossing(c):
            marks.append(box(f"DashNS{i}_{n}", [s, 0.013, c], [0.15, 0.01, 2], WHITE))
            marks.append(box(f"DashEW{i}_{n}", [c, 0.013, s], [2, 0.01, 0.15], WHITE))
        v += 6
        n += 1
    # Solid centre lines where the street meets a crossing, then the stop lines.
    for j, c in enumerate(STREETS):
        for side in (-1, 1):
            mid = c + side * (HALF + PAVE + 4.5)
            marks.append(box(f"SolidNS{i}_{j}_{side}", [s, 0.013, mid], [0.15, 0.01, 6], YELLOW))
            marks.append(box(f"SolidEW{i}_{j}_{side}", [mid, 0.013, s], [6, 0.01, 0.15], YELLOW))
    for side in (-1, 1):
        marks.append(box(f"EdgeNS{i}_{side}", [s + side * (HALF - 0.2), 0.012, 0], [0.12, 0.01, L], WHITE))
        marks.append(box(f"EdgeEW{i}_{side}", [0, 0.012, s + side * (HALF - 0.2)], [L, 0.01, 0.12], WHITE))

# Zebra crossings on every arm of every crossing, and the stop line before each.
zebra = []
for a in STREETS:
    for b in STREETS:
        for side in (-1, 1):
            zc = b + side * (HALF + 2.2)   # across the north-south street at x = a
            for k in range(6):
                x = a - HALF + 0.5 + k * 1.2
                zebra.append(box(f"ZebraNS_{a}_{b}_{side}_{k}", [x, 0.014, zc], [0.6, 0.01, 3.0], WHITE))
            zx = a + side * (HALF + 2.2)   # across the east-west street at z = b
            for k in range(6):
                z = b - HALF + 0.5 + k * 1.2
                zebra.append(box(f"ZebraEW_{a}_{b}_{side}_{k}", [zx, 0.014, z], [3.0, 0.01, 0.6], WHITE))
            # Stop lines across the lane that approaches the crossing.
            zebra.append(box(f"StopNS_{a}_{b}_{side}", [a - side * HALF / 2, 0.014, b + side * (HALF + 4.0)], [HALF, 0.01, 0.3], WHITE))
            zebra.append(box(f"StopEW_{a}_{b}_{side}", [a + side * (HALF + 4.0), 0.014, b + side * HALF / 2], [0.3, 0.01, HALF], WHITE))

# Blocks: the raised pavement ring with its kerb, grass inside, houses on the grass. The outer
# blocks reach to the town's edge.
edges = [-EXTENT - 10] + STREETS + [EXTENT + 10]
blocks = []
houses = []
trees = []
lamps = []
PALETTE = [[0.86, 0.78, 0.62, 1], [0.78, 0.55, 0.45, 1], [0.9, 0.88, 0.82, 1], [0.62, 0.7, 0.78, 1],
           [0.85, 0.7, 0.45, 1], [0.72, 0.72, 0.7, 1], [0.92, 0.82, 0.7, 1], [0.66, 0.5, 0.42, 1]]
ROOFS = [[0.55, 0.2, 0.15, 1], [0.3, 0.32, 0.36, 1], [0.45, 0.28, 0.2, 1], [0.25, 0.35, 0.3, 1]]
WINDOW = [0.25, 0.35, 0.45, 1]

def house(name, cx, cz, w, d, h, yaw):
    """A house centred at (cx, cz) whose front (local +z) faces the street at `yaw` degrees."""
    color = rnd.choice(PALETTE)
    parts = [box("Walls", [0, h / 2 + KERB_H, 0], [w, h, d], color, collider=True),
             box("Roof", [0, h + KERB_H + 0.25, 0], [w + 0.6, 0.5, d + 0.6], rnd.choice(ROOFS)),
             box("Door", [0, KERB_H + 1.1, d / 2 + 0.03], [1.2, 2.2, 0.06], [0.35, 0.22, 0.12, 1])]
    floors = max(1, int(h // 3.2))
    cols = max(1, int(w // 3.0))
    for f in range(floors):
        y = KERB_H + 1.7 + f * 3.2
        for c in range(cols):
            x = -w / 2 + (c + 0.5) * w / cols
            if f == 0 and abs(x) < 1.2:
                continue
            parts.append(box(f"Window{f}_{c}", [x, y, d / 2 + 0.03], [1.3, 1.4, 0.06], WINDOW))
    return group(name, parts, (cx, 0, cz), [0, yaw, 0])

def tree(name, x, z):
    return group(name, [
        {"name": "Trunk", "position": [0, KERB_H + 1.1, 0], "components": [{"type": "MeshRenderer", "mesh": "cylinder", "radius": 0.15, "height": 2.2, "color": [0.4, 0.27, 0.15, 1]}]},
        {"name": "Crown", "position": [0, KERB_H + 3.0, 0], "components": [{"type": "MeshRenderer", "mesh": "sphere", "radius": 1.4, "color": [0.2 + rnd.random() * 0.08, 0.45 + rnd.random() * 0.1, 0.18, 1]}]}],
        (x, 0, z))

def lamp(name, x, z, arm_x, arm_z):
    return group(name, [
        {"name": "Post", "position": [0, KERB_H + 2.5, 0], "components": [{"type": "MeshRenderer", "mesh": "cylinder", "radius": 0.08, "height": 5.0, "color": [0.3, 0.32, 0.34, 1]}]},
        box("Arm", [arm_x * 0.6, KERB_H + 4.95, arm_z * 0.6], [abs(arm_x) * 1.2 + 0.1, 0.1, abs(arm_z) * 1.2 + 0.1], [0.3, 0.32, 0.34, 1]),
        {"name": "Lamp", "position": [arm_x * 1.2, KERB_H + 4.85, arm_z * 1.2], "components": [{"type": "MeshRenderer", "mesh": "box", "size": [0.5, 0.15, 0.3], "color": [1, 0.95, 0.8, 1], "emission": 0.6}]}],
        (x, 0, z))

n_house = 0
for bi in range(len(edges) - 1):
    for bj in range(len(edges) - 1):
        x0 = edges[bi] + (HALF if bi > 0 else 0)
        x1 = edges[bi + 1] - (HALF if bi + 1 < len(edges) - 1 else 0)
        z0 = edges[bj] + (HALF if bj > 0 else 0)
        z1 = edges[bj + 1] - (HALF if bj + 1 < len(edges) - 1 else 0)
        cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
        name = f"Block{bi}{bj}"
        parts = [box("Pavement", [0, KERB_H / 2, 0], [w, KERB_H, d], PAVING, collider=True),
                 box("Lawn", [0, KERB_H + 0.005, 0], [w - 2 * PAVE, 0.01, d - 2 * PAVE], GRASS)]
        # Kerb stones along every edge that meets a street.
        parts.append(box("KerbW", [-w / 2 + 0.1, KERB_H + 0.006, 0], [0.2, 0.012, d], KERB))
        parts.append(box("KerbE", [w / 2 - 0.1, KERB_H + 0.006, 0], [0.2, 0.012, d], KERB))
        parts.append(box("KerbS", [0, KERB_H + 0.006, -d / 2 + 0.1], [w, 0.012, 0.2], KERB))
        parts.append(box("KerbN", [0, KERB_H + 0.006, d / 2 - 0.1], [w, 0.012, 0.2], KERB))
        blocks.append(group(name, parts, (cx, 0, cz)))
        # Houses along each side that faces a street, set back 2 m behind the pavement.
        for side, (sx, sz, yaw, length) in {"S": (0, -1, 180, w), "N": (0, 1, 0, w), "W": (-1, 0, 270, d), "E": (1, 0, 90, d)}.items():
            if bi == 0 and side == "W" or bi == len(edges) - 2 and side == "E" or bj == 0 and side == "S" or bj == len(edges) - 2 and side == "N":
                continue  # the town's edge
            t = -length / 2 + 12
            while t < length / 2 - 12:
                hw = rnd.uniform(7, 11)
                hd = rnd.uniform(7, 10)
                hh = rnd.choice([4.5, 6.5, 9.5, 12.5])
                along = t + hw / 2
                if along + hw / 2 > length / 2 - 10:
                    break
                inset = PAVE + 2 + hd / 2
                if sx == 0:
                    hx, hz = cx + along, cz + sz * (d / 2 - inset)
                else:
                    hx, hz = cx + sx * (w / 2 - inset), cz + along
                houses.append(house(f"House{n_house}", hx, hz, hw, hd, hh, yaw))
                n_house += 1
                t += hw + rnd.uniform(3, 7)
            # Trees and lamps on the pavement, 1 m from the kerb.
            k = -length / 2 + 8
            m = 0
            while k < length / 2 - 8:
                off = 1.0
                if sx == 0:
                    px, pz = cx + k, cz + sz * (d / 2 - off)
                else:
                    px, pz = cx + sx * (w / 2 - off), cz + k
                if m % 3 == 1:
                    lamps.append(lamp(f"Lamp{len(lamps)}", px, pz, -sx, -sz))
                elif m % 3 == 0:
                    trees.append(tree(f"Tree{len(trees)}", px, pz))
                k += 9
                m += 1

# Order points: on the pavement 2 m from the kerb (clear of the trees and lamps 1 m from it),
# mid-block where no crossing is near, facing the street. A passenger waits there facing the
# road, and after the drop-off turns right and walks 20 m along the pavement in the direction of
# the kerb lane's traffic, away from the houses.
points = []
KERB_GAP = 2.0
def point(name, x, z, lane_yaw):
    """A point beside the kerb lane whose traffic runs at `lane_yaw`; the street is on the lane's left."""
    points.append({"name": name, "position": [x, 0, z], "rotation": [0, (lane_yaw - 90) % 360, 0]})
kerb = HALF + KERB_GAP
for v in (-40, 40):
    point(f"P{len(points)+1:02d}", 0 + kerb, v + 3, 0)        # north-bound on the middle street
    point(f"P{len(points)+1:02d}", 0 - kerb, v - 3, 180)      # south-bound
    point(f"P{len(points)+1:02d}", v - 3, 0 - kerb, 90)       # east-bound on the middle cross street
    point(f"P{len(points)+1:02d}", v + 3, 0 + kerb, 270)      # west-bound
    point(f"P{len(points)+1:02d}", -80 + kerb, v + 6, 0)      # west street, north-bound
    point(f"P{len(points)+1:02d}", 80 - kerb, v - 6, 180)     # east street, south-bound
    point(f"P{len(points)+1:02d}", v - 6, 80 - kerb, 90)      # north street, east-bound
    point(f"P{len(points)+1:02d}", v + 6, -80 + kerb, 270)    # south street, west-bound
taskpoints = {"name": "CarTaskPoints", "components": [{"type": "CarTaskPoints", "taskTranPoints": [{"ref": "CarTaskPoints/" + p["name"]} for p in points]}],
              "children": points}

# Signs at the town's entrance.
signs = [group("TownSign", [
    {"name": "Post", "position": [0, KERB_H + 1.5, 0], "components": [{"type": "MeshRenderer", "mesh": "cylinder", "radius": 0.07, "height": 3.0, "color": [0.6, 0.6, 0.62, 1]}]},
    box("Board", [0, KERB_H + 3.2, 0], [0.1, 1.0, 2.4], [0.1, 0.35, 0.7, 1])], (HALF + 1.4, 0, -60))]

roots += [group("Roads", road), group("Markings", marks), group("Crossings", zebra), group("Blocks", blocks),
          group("Houses", houses), group("Trees", trees), group("Lamps", lamps), group("Signs", signs), taskpoints,
          # The drive starts here: the start mark of the town's one-mark course.
          {"name": "CarPos", "components": [{"type": "CarPos", "carAllPos": [{"ref": "CarPos/StartPos"}]}],
           "children": [{"name": "StartPos", "position": [LANE / 2, 0.3, -55], "rotation": [0, 0, 0]}]}]

doc = {"scene": "SaiDao", "roots": roots}
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "SaiDao.json")
with open(out, "w") as f:
    f.write('{"scene": "SaiDao", "roots": [\n')
    f.write(",\n".join(json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in roots))
    f.write("\n]}\n")
print(len(points), "points,", n_house, "houses,", len(trees), "trees,", len(lamps), "lamps,", len(marks) + len(zebra), "markings")
