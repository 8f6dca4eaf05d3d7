# Helpers of the exam scenes' generators (Game1.gen.py, Game2.gen.py): primitives, painted lines
# (a tagged line is also a flat trigger the judge's rays see), zone triggers, walls, arcs.
import json, math

ASPHALT = [0.22, 0.23, 0.25, 1]
CONCRETE = [0.62, 0.62, 0.60, 1]
GRASS = [0.33, 0.52, 0.27, 1]
WHITE = [0.95, 0.95, 0.93, 1]
YELLOW = [0.95, 0.78, 0.15, 1]
KERB = [0.78, 0.78, 0.76, 1]
WALL = [0.80, 0.32, 0.25, 1]

def r(v, n=3):
    return [round(float(x), n) for x in v]

def obj(name, pos=None, rot=None, tag=None, components=None, children=None, scale=None, instance=None):
    o = {}
    if instance: o["instance"] = instance
    o["name"] = name
    if tag: o["tag"] = tag
    if pos is not None: o["position"] = r(pos)
    if rot is not None and any(abs(x) > 1e-9 for x in rot): o["rotation"] = r(rot, 2)
    if scale is not None: o["scale"] = r(scale)
    if components: o["components"] = components
    if children: o["children"] = children
    return o

def mesh(size, color, shape="box", **kw):
    c = {"type": "MeshRenderer", "mesh": shape, "size": r(size), "color": r(color)}
    c.update(kw)
    return c

def boxcol(size, trigger=False, center=None):
    c = {"type": "BoxCollider", "size": r(size)}
    if center is not None: c["center"] = r(center)
    if trigger: c["isTrigger"] = True
    return c

def slab(name, cx, cz, sx, sz, color, y=0.005, h=0.01, yaw=0.0, tag=None, pitch=0.0):
    """A flat painted or paved rectangle lying on the ground (visual only)."""
    return obj(name, [cx, y, cz], [pitch, yaw, 0], tag=tag, components=[mesh([sx, h, sz], color)])

def line(name, cx, cz, sx, sz, tag=None, color=WHITE, y=0.016, yaw=0.0, pitch=0.0, trigger=True):
    """A painted line. With a tag it is also a flat trigger the judge's rays can see."""
    comps = [mesh([sx, 0.008, sz], color)]
    if tag and trigger:
        # Deep below the paint, so the unbounded downward rays never slip past a thin box.
        comps.append(boxcol([sx, 0.3, sz], trigger=True, center=[0, -0.14, 0]))
    return obj(name, [cx, y, cz], [pitch, yaw, 0], tag=tag, components=comps)

def segment_line(name, a, b, width, **kw):
    """A painted line from point a (x,z) to b (x,z)."""
    (ax, az), (bx, bz) = a, b
    dx, dz = bx - ax, bz - az
    length = math.hypot(dx, dz)
    yaw = math.degrees(math.atan2(dx, dz))
    return line(name, (ax + bx) / 2, (az + bz) / 2, width, length, yaw=yaw, **kw)

def zone_trigger(name, tag, cx, cz, sx, sz, yaw=0.0, height=2.0):
    return obj(name, [cx, height / 2, cz], [0, yaw, 0], tag=tag, components=[boxcol([sx, height, sz], trigger=True)])

def wall(name, cx, cz, sx, sz, height=1.0, color=WALL, tag="AirWall", yaw=0.0):
    return obj(name, [cx, height / 2, cz], [0, yaw, 0], tag=tag,
               components=[mesh([sx, height, sz], color), boxcol([sx, height, sz])])

def arc_points(cx, cz, radius, a0, a1, steps):
    """Points on a circle around (cx, cz); angles in degrees measured from +x towards +z."""
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + radius * math.cos(a), cz + radius * math.sin(a)))
    return pts

def polyline_pieces(prefix, pts, width, maker):
    out = []
    for i in range(len(pts) - 1):
        out.append(maker("%s_%d" % (prefix, i), pts[i], pts[i + 1], width))
    return out

def road_piece(name, a, b, width, color=ASPHALT, y=0.005, overlap=0.3):
    (ax, az), (bx, bz) = a, b
    dx, dz = bx - ax, bz - az
    length = math.hypot(dx, dz) + overlap
    yaw = math.degrees(math.atan2(dx, dz))
    return slab(name, (ax + bx) / 2, (az + bz) / 2, width, length, color, y=y, yaw=yaw)

def edge_wall_piece(name, a, b, tag="AirWall", height=0.5, thickness=0.1):
    """A low invisible trigger along a road edge: touching it with the body is touching the line."""
    (ax, az), (bx, bz) = a, b
    dx, dz = bx - ax, bz - az
    length = math.hypot(dx, dz)
    yaw = math.degrees(math.atan2(dx, dz))
    return obj(name, [(ax + bx) / 2, height / 2, (az + bz) / 2], [0, yaw, 0], tag=tag,
               components=[boxcol([thickness, height, length], trigger=True)])

def sun(name="Sun", pitch=50, yaw=35, intensity=1.05):
    return obj(name, [0, 50, 0], [pitch, yaw, 0], components=[{"type": "Light", "lightType": "Directional", "intensity": intensity, "color": [1, 0.97, 0.9, 1]}])

def write(path, scene, roots):
    with open(path, "w") as f:
        json.dump({"scene": scene, "roots": roots}, f, ensure_ascii=False, indent=1)
        f.write("\n")
