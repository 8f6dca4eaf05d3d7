# The developer test scenes, one per test component: TestCar, TestMove, TestFPS, TestAD,
# TestWorldUI, TestSpawn, TestCamera. Writes <Name>.json beside this file; run it after changing
# a layout: python3 TestScenes.gen.py
import os, sys
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from ExamScene import *

DARK = [0.08, 0.1, 0.14, 0.82]
ORANGE = [0.93, 0.45, 0.12, 1]
TYRE = [0.09, 0.09, 0.1, 1]
GLASS = [0.16, 0.22, 0.28, 0.75]
ROOF_RED = [0.66, 0.2, 0.16, 1]
WOOD = [0.62, 0.43, 0.22, 1]
TRUNK = [0.38, 0.26, 0.16, 1]
LEAF = [0.2, 0.45, 0.2, 1]

# ---------- shared pieces ----------

def camera(name, pos, rot, depth=1, fov=60, extra=None, children=None):
    comps = [{"type": "Camera", "fieldOfView": fov, "nearClipPlane": 0.1, "farClipPlane": 1500, "depth": depth,
              "clearFlags": "Skybox", "backgroundColor": [0.53, 0.74, 0.92, 1]}]
    if extra: comps += extra
    return obj(name, pos, rot, components=comps, children=children)

def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}

def ui(name, rt, comps=None, children=None):
    o = {"name": name, "components": [rt] + (comps or [])}
    if children: o["children"] = children
    return o

def text(s, size=36, color=(1, 1, 1, 1), align="Center", valign="Middle"):
    return {"type": "Text", "text": s, "fontSize": size, "alignment": align, "verticalAlignment": valign,
            "color": list(color), "raycastTarget": False}

def image(color, **kw):
    c = {"type": "Image", "color": list(color)}
    c.update(kw)
    return c

def canvas(name, children, sort=0):
    return {"name": name, "components": [
        {"type": "Canvas", "sortOrder": sort},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}],
        "children": children}

def caption(title, hint):
    """The scene's name and how to use it, in a dark strip at the top left."""
    return ui("Caption", rect((0, 1), pos=(24, -24), size=(980, 130), pivot=(0, 1)), [image(DARK, raycastTarget=False)], [
        ui("Title", rect((0, 1), (1, 1), pos=(24, -14), size=(-48, 60), pivot=(0.5, 1)), [text(title, 44, align="Left")]),
        ui("Hint", rect((0, 1), (1, 1), pos=(24, -76), size=(-48, 44), pivot=(0.5, 1)), [text(hint, 30, (0.8, 0.86, 0.95, 1), align="Left")]),
    ])

def button(name, label, pos, size=(300, 96), color=(0.22, 0.4, 0.7, 1), extra=None, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    comps = [image(color), {"type": "Button"}] + (extra or [])
    return ui(name, rect(anchor, pos=pos, size=size, pivot=pivot), comps, [
        ui("Label", rect((0, 0), (1, 1), size=(0, 0)), [text(label, 36)])])

def ground(size=400, color=GRASS):
    return obj("Ground", [0, -1, 0], tag="Ground", components=[mesh([size, 2, size], color), boxcol([size, 2, size])])

def house(name, x, z, w, d, h, wall, yaw=0):
    """A block house: walls, a flat roof slab with an overhang, a door and two windows on its front (-z)."""
    kids = [
        obj("Walls", [0, h / 2, 0], components=[mesh([w, h, d], wall)]),
        obj("Roof", [0, h + 0.15, 0], components=[mesh([w + 0.6, 0.3, d + 0.6], ROOF_RED)]),
        obj("Door", [0, 1.0, -d / 2 - 0.03], components=[mesh([1.0, 2.0, 0.06], [0.35, 0.22, 0.14, 1])]),
        obj("WindowL", [-w / 4 - 0.3, h * 0.6, -d / 2 - 0.03], components=[mesh([1.2, 1.0, 0.06], GLASS)]),
        obj("WindowR", [w / 4 + 0.3, h * 0.6, -d / 2 - 0.03], components=[mesh([1.2, 1.0, 0.06], GLASS)]),
    ]
    return obj(name, [x, 0, z], [0, yaw, 0], components=[boxcol([w, h, d], center=[0, h / 2, 0])], children=kids)

def tree(name, x, z, h=4.0):
    return obj(name, [x, 0, z], children=[
        obj("Trunk", [0, h * 0.3, 0], components=[mesh([1, 1, 1], TRUNK, shape="cylinder", radius=0.18, height=h * 0.6, segments=10)]),
        obj("Crown", [0, h * 0.75, 0], components=[mesh([1, 1, 1], LEAF, shape="sphere", radius=h * 0.28, segments=14)]),
    ])

def small_town():
    """A crossing of two streets with houses and trees round it, to look round in."""
    out = [slab("StreetNS", 0, 0, 8, 160, ASPHALT), slab("StreetEW", 0, 0, 160, 8, ASPHALT, y=0.006)]
    for i in range(-7, 8):
        if abs(i) <= 1: continue
        out.append(slab("DashNS_%d" % (i + 7), 0, i * 10, 0.15, 4, WHITE, y=0.012))
        out.append(slab("DashEW_%d" % (i + 7), i * 10, 0, 4, 0.15, WHITE, y=0.012))
    walls = [[0.85, 0.8, 0.68, 1], [0.72, 0.78, 0.84, 1], [0.9, 0.86, 0.78, 1], [0.78, 0.7, 0.62, 1]]
    k = 0
    for sx in (-1, 1):
        for sz in (-1, 1):
            for j in range(3):
                x = sx * (12 + j * 14)
                z = sz * 12
                out.append(house("House_%d" % k, x, z + sz * 2, 9, 8, 5 + (k % 3), walls[k % 4], yaw=0 if sz > 0 else 180))
                out.append(tree("Tree_%d" % k, x + 6, sz * 6.5))
                k += 1
    return out

# ---------- TestCar: the test car with its automatic gear box on a plain ground ----------

def wheel_collider(name, x, z):
    return obj(name, [x, 0.32, z], components=[{
        "type": "WheelCollider", "mass": 20, "radius": 0.32, "wheelDampingRate": 0.25, "suspensionDistance": 0.2,
        "forceAppPointDistance": 0.1, "center": [0, 0.1, 0]}])

def wheel_mesh(name, x, z):
    """A tyre with its rim, where the wheel stands at rest (the mesh does not follow the wheel)."""
    side = 1 if x > 0 else -1
    return obj(name, [x + side * 0.04, 0.32, z], children=[
        obj("Tyre", rot=[0, 0, 90], components=[mesh([1, 1, 1], TYRE, shape="cylinder", radius=0.32, height=0.26, segments=20)]),
        obj("Rim", [side * 0.1, 0, 0], [0, 0, 90], components=[mesh([1, 1, 1], [0.74, 0.75, 0.78, 1], shape="cylinder", radius=0.19, height=0.08, segments=16)])])

def test_car():
    wheels = [("FL", -0.8, 1.3), ("FR", 0.8, 1.3), ("RL", -0.8, -1.35), ("RR", 0.8, -1.35)]
    names = {"FL": "frontLeft", "FR": "frontRight", "RL": "rearLeft", "RR": "rearRight"}
    ctl = {"type": "TestCarControllerWithWheelCollider", "motorTorque": 1500, "maxSteerAngle": 30, "brakeForce": 3000,
           "finalDriveRatio": 4, "maxRPM": 6000, "minRPM": 1000,
           "torqueCurve": {"interpolation": "smooth", "keys": [[1000, 160], [2500, 200], [4000, 210], [6000, 170]]},
           "driveWheels": [{"ref": "TestCar/WheelColliders/RL"}, {"ref": "TestCar/WheelColliders/RR"}]}
    for key, _, _ in wheels:
        ctl[names[key] + "WheelCollider"] = {"ref": "TestCar/WheelColliders/" + key}
        ctl[names[key] + "WheelTransform"] = {"ref": "TestCar/WheelMeshes/" + key}
    return obj("TestCar", [0, 0.05, -880], tag="Player", components=[
        {"type": "Rigidbody", "mass": 1300, "drag": 0.05, "angularDrag": 0.05, "automaticCenterOfMass": False, "centerOfMass": [0, 0.45, 0]},
        ctl,
        {"type": "BoxCollider", "center": [0, 0.66, 0], "size": [1.74, 0.62, 4.2]},
    ], children=[
        obj("WheelColliders", children=[wheel_collider(k, x, z) for k, x, z in wheels]),
        obj("WheelMeshes", children=[wheel_mesh(k, x, z) for k, x, z in wheels]),
        obj("Body", [0, 0.66, 0], components=[mesh([1.76, 0.56, 4.3], ORANGE)]),
        obj("Cabin", [0, 1.16, -0.25], components=[mesh([1.5, 0.46, 2.1], GLASS)]),
        obj("Roof", [0, 1.42, -0.25], components=[mesh([1.56, 0.07, 2.2], ORANGE)]),
        obj("Stripe", [0, 0.95, 1.55], components=[mesh([0.5, 0.01, 1.2], WHITE)]),
        obj("HeadlightL", [-0.6, 0.7, 2.16], components=[mesh([0.3, 0.14, 0.02], [1, 0.97, 0.8, 1])]),
        obj("HeadlightR", [0.6, 0.7, 2.16], components=[mesh([0.3, 0.14, 0.02], [1, 0.97, 0.8, 1])]),
        obj("TailL", [-0.6, 0.74, -2.16], components=[mesh([0.3, 0.12, 0.02], [0.8, 0.08, 0.06, 1])]),
        obj("TailR", [0.6, 0.74, -2.16], components=[mesh([0.3, 0.12, 0.02], [0.8, 0.08, 0.06, 1])]),
        camera("CarCamera", [0, 1.8, -7.0], [7, 0, 0], fov=60),
    ])

def test_car_scene():
    roots = [sun(pitch=50, yaw=30)]
    L = 2000
    roots.append(obj("Ground", [0, -1, 0], tag="Ground", components=[mesh([L, 2, L], CONCRETE), boxcol([L, 2, L])]))
    marks = [slab("Strip", 0, 0, 12, L, ASPHALT), slab("EdgeL", -5.6, 0, 0.15, L, WHITE, y=0.012),
             slab("EdgeR", 5.6, 0, 0.15, L, WHITE, y=0.012)]
    # A line across the strip every 20 m, every 100 m a wider one, so speed reads at a glance.
    for i in range(0, 95):
        z = -880 + i * 20
        marks.append(slab("Cross_%d" % i, 0, z, 11, 0.6 if i % 5 == 0 else 0.2, YELLOW if i % 5 == 0 else WHITE, y=0.012))
    # Cones along both edges every 50 m.
    cones = []
    for i in range(0, 38):
        z = -880 + i * 50
        for side in (-1, 1):
            cones.append(obj("Cone_%d_%s" % (i, "L" if side < 0 else "R"), [side * 7.0, 0, z], children=[
                obj("Base", [0, 0.02, 0], components=[mesh([0.5, 0.04, 0.5], ORANGE)]),
                obj("Body", [0, 0.35, 0], components=[mesh([1, 1, 1], ORANGE, shape="cylinder", radius=0.14, height=0.66, segments=10)]),
                obj("Band", [0, 0.42, 0], components=[mesh([1, 1, 1], WHITE, shape="cylinder", radius=0.145, height=0.1, segments=10)])]))
    roots.append(obj("Markings", children=marks))
    roots.append(obj("Cones", children=cones))
    roots.append(test_car())
    roots.append(canvas("HUD", [caption("测试车 · 自动变速箱", "每 20 km/h 换一挡；A/D 转向，空格刹车")]))
    return roots

# ---------- TestMove: the touch fly-through rig ----------

def test_move_scene():
    roots = [sun(pitch=45, yaw=40), ground(400)]
    roots += small_town()
    rig_canvas = canvas("Canvas", [
        ui("DragImg", rect((0, 0), (1, 1), size=(0, 0)), [image([1, 1, 1, 0])]),
        ui("bigCircle", rect((0, 0), pos=(260, 260), size=(300, 300)), [image([1, 1, 1, 1], atlas="TestStick", sprite="StickPad")], [
            ui("smallCircle", rect((0.5, 0.5), size=(130, 130)), [image([1, 1, 1, 1], atlas="TestStick", sprite="StickKnob")])]),
        caption("漫游测试", "左下摇杆移动，拖动屏幕其他地方转动视角"),
    ])
    roots.append(obj("MobilePlayerMove", components=[{"type": "MobilePlayerMove", "moveSpeed": 8, "sensitivity": 10}], children=[
        rig_canvas,
        obj("Player", [0, 1.7, -40], children=[camera("TestMoveCamera", [0, 0, 0], [6, 0, 0], fov=65)]),
    ]))
    return roots

# ---------- TestFPS: the frame-rate overlay ----------

def test_fps_scene():
    roots = [sun(pitch=40, yaw=25), ground(300)]
    # A field of columns for the renderer to work on.
    cols = []
    palette = [[0.85, 0.35, 0.3, 1], [0.3, 0.6, 0.85, 1], [0.95, 0.78, 0.2, 1], [0.4, 0.75, 0.45, 1]]
    for i in range(12):
        for j in range(12):
            h = 1.0 + ((i * 7 + j * 3) % 5) * 0.8
            cols.append(obj("Column_%d_%d" % (i, j), [(i - 5.5) * 4, h / 2, 10 + j * 4], components=[mesh([1.6, h, 1.6], palette[(i + j) % 4])]))
    roots.append(obj("Columns", children=cols))
    roots.append(camera("Main Camera", [0, 7, -4], [24, 0, 0]))
    roots.append(obj("FPSTestMove", components=[{"type": "FPSTestMove", "_updateInterval": 1}]))
    roots.append(canvas("HUD", [caption("帧率测试", "底部中间显示帧率：30 帧以上绿色，以下红色")]))
    return roots

# ---------- TestAD: the ad test panel that only logs ----------

def test_ad_scene():
    roots = [sun(), ground(200)]
    roots += [house("House_0", -8, 18, 9, 8, 6, [0.85, 0.8, 0.68, 1]), house("House_1", 8, 20, 9, 8, 5, [0.72, 0.78, 0.84, 1]),
              tree("Tree_0", 0, 14)]
    roots.append(camera("Main Camera", [0, 3, -6], [8, 0, 0]))
    rows = [("LoadBannerBtn", "加载横幅", "ShowBannerBtn", "展示横幅"),
            ("LoadInterstitialBtn", "加载插屏", "ShowInterstitialBtn", "展示插屏"),
            ("LoadRewardBtn", "加载激励", "ShowRewardBtn", "展示激励")]
    btns = []
    for i, (a, la, b, lb) in enumerate(rows):
        y = 130 - i * 130
        btns.append(button(a, la, (-180, y), color=(0.22, 0.4, 0.7, 1)))
        btns.append(button(b, lb, (180, y), color=(0.2, 0.55, 0.35, 1)))
    panel = ui("TestADPanel", rect((0.5, 0.5), size=(860, 600)), [image(DARK), {"type": "TestADPanel"}], [
        ui("Title", rect((0.5, 1), pos=(0, -20), size=(800, 70), pivot=(0.5, 1)), [text("广告测试面板", 46)]),
        ui("Note", rect((0.5, 0), pos=(0, 18), size=(800, 44), pivot=(0.5, 0)), [text("点击只记录日志（--debug 时输出），不调用广告", 28, (0.8, 0.86, 0.95, 1))]),
        ui("BtnsArea", rect((0.5, 0.5), pos=(0, -10), size=(760, 400)), [], btns),
    ])
    roots.append(canvas("Canvas", [panel]))
    return roots

# ---------- TestWorldUI: the world-to-screen follower ----------

def test_world_ui_scene():
    roots = [sun(pitch=45, yaw=20), ground(200)]
    roots.append(slab("Pad", 0, 10, 22, 22, CONCRETE, y=0.01))
    roots += [tree("Tree_0", -12, 24, h=5), tree("Tree_1", 13, 26, h=4.5), tree("Tree_2", 16, 8, h=4)]
    # The target rides round a swinging arm, so the marker has somewhere to follow it to.
    roots.append(obj("Carousel", [0, 0, 10], components=[{"type": "YawSway", "amplitude": 70, "period": 10}], children=[
        obj("Hub", [0, 0.4, 0], components=[mesh([1, 1, 1], [0.5, 0.5, 0.55, 1], shape="cylinder", radius=0.8, height=0.8)]),
        obj("Arm", [0, 0.5, -4], components=[mesh([0.3, 0.2, 8], [0.6, 0.6, 0.62, 1])]),
        obj("Target", [0, 0, -8], children=[
            obj("Post", [0, 0.8, 0], components=[mesh([1, 1, 1], [0.9, 0.9, 0.92, 1], shape="cylinder", radius=0.12, height=1.6)]),
            obj("Ball", [0, 1.9, 0], components=[mesh([1, 1, 1], [0.9, 0.25, 0.2, 1], shape="sphere", radius=0.4, segments=18)]),
            obj("Top", [0, 2.5, 0]),
        ]),
    ]))
    roots.append(camera("Main Camera", [0, 4.5, -5], [16, 0, 0]))
    marker = ui("Marker", rect((0, 0), size=(200, 70), pivot=(0.5, 0)), [image([0.95, 0.78, 0.15, 0.95])], [
        ui("Label", rect((0, 0), (1, 1), size=(0, 0)), [text("跟随目标", 34, (0.1, 0.1, 0.1, 1))])])
    roots.append(canvas("Canvas", [caption("世界坐标跟随", "黄色标签每个物理步跟到红球上方"), marker]))
    roots.append(obj("TestWorldUI", components=[{"type": "TestWorldUI", "go": {"ref": "Carousel/Target/Top"},
                                                  "cameraPlayer": {"ref": "Main Camera"}, "image": {"ref": "Canvas/Marker"}}]))
    return roots

# ---------- TestSpawn: the object spawner ----------

def test_spawn_scene():
    roots = [sun(pitch=50, yaw=35), ground(200)]
    roots.append(slab("Pad", 0, 8, 6, 6, YELLOW, y=0.01))
    roots.append(obj("Crate", [0, 0.5, 8], components=[mesh([1, 1, 1], WOOD), boxcol([1, 1, 1]),
                                                      {"type": "Rigidbody", "mass": 20}], children=[
        obj("BandX", [0, 0, 0], components=[mesh([1.02, 0.12, 1.02], [0.4, 0.27, 0.13, 1])]),
        obj("BandY", [0, 0, 0], components=[mesh([0.12, 1.02, 1.02], [0.4, 0.27, 0.13, 1])])]))
    roots.append(obj("Spawner", components=[{"type": "Test"}]))
    roots.append(camera("Main Camera", [0, 3.2, -4], [14, 0, 0]))
    roots.append(canvas("Canvas", [caption("生成物体测试", "点击按钮复制木箱，复制品从上方落到木箱堆上"),
        button("SpawnBtn", "复制木箱", (0, 80), size=(360, 110), anchor=(0.5, 0), pivot=(0.5, 0),
               extra=[{"type": "TestSpawnButton", "spawner": {"ref": "Spawner"}, "source": {"ref": "Crate"}, "lift": 3, "scatter": 0.35}])]))
    return roots

# ---------- TestCamera: the free-look camera ----------

def display_car():
    return obj("DisplayCar", [0, 0, 0], [0, 30, 0], components=[{"type": "YawSway", "amplitude": 35, "period": 14}], children=[
        obj("Body", [0, 0.66, 0], components=[mesh([1.76, 0.56, 4.3], [0.2, 0.45, 0.8, 1])]),
        obj("Cabin", [0, 1.16, -0.25], components=[mesh([1.5, 0.46, 2.1], GLASS)]),
        obj("Roof", [0, 1.42, -0.25], components=[mesh([1.56, 0.07, 2.2], [0.2, 0.45, 0.8, 1])]),
    ] + [wheel_mesh(k, x, z) for k, x, z in [("FL", -0.8, 1.3), ("FR", 0.8, 1.3), ("RL", -0.8, -1.35), ("RR", 0.8, -1.35)]])

def test_camera_scene():
    roots = [sun(pitch=45, yaw=-30), ground(200)]
    roots.append(obj("Turntable", [0, 0.05, 0], components=[mesh([1, 1, 1], [0.55, 0.55, 0.58, 1], shape="cylinder", radius=3.6, height=0.1, segments=32)]))
    roots.append(display_car())
    roots.append(obj("LookTarget", [0, 0.9, 0]))
    roots.append(camera("Main Camera", [0, 3, -8], [10, 0, 0], extra=[{"type": "CameraBrain"}]))
    roots.append(obj("TestCamera", components=[{
        "type": "TestCamera", "priority": 20, "follow": {"ref": "LookTarget"}, "lookAt": {"ref": "LookTarget"},
        "lens": {"fieldOfView": 50, "nearPlane": 0.1, "farPlane": 1500},
        "m_XAxis": {"Value": 35, "minValue": -180, "maxValue": 180, "wrap": True},
        "m_YAxis": {"Value": 0.55, "minValue": 0, "maxValue": 1, "wrap": False},
        "orbits": [{"height": 4.5, "radius": 3.0}, {"height": 1.8, "radius": 7.0}, {"height": 0.4, "radius": 5.0}],
        "bindingMode": "WorldSpace"}]))
    for i, (x, z) in enumerate([(-9, 6), (9, 7), (-7, -9), (8, -8)]):
        roots.append(tree("Tree_%d" % i, x, z, h=4.5))
    roots.append(canvas("Canvas", [caption("自由视角相机测试", "不接受外部强制摆位，也不继承上一个相机")]))
    return roots

SCENES = {
    "TestCar": test_car_scene, "TestMove": test_move_scene, "TestFPS": test_fps_scene, "TestAD": test_ad_scene,
    "TestWorldUI": test_world_ui_scene, "TestSpawn": test_spawn_scene, "TestCamera": test_camera_scene,
}

if __name__ == "__main__":
    for name, build in SCENES.items():
        write(os.path.join(HERE, name + ".json"), name, build())
