# Writes UIPhonePanel.json beside this file: the phone frame, its home screen and the taxi and
# wallet apps with their pages. Run it after changing the layout: python3 UIPhonePanel.gen.py
import json, os

def rt(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=None):
    c = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot: c["pivot"] = list(pivot)
    return c

def fill(inset=(0, 0, 0, 0)):  # left, bottom, right, top
    l, b, r, t = inset
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "anchoredPosition": [(l - r) / 2, (b - t) / 2], "sizeDelta": [-(l + r), -(b + t)]}

def image(color, raycast=True):
    return {"type": "Image", "color": color, "raycastTarget": raycast}

def text(s, size=14, color=(0.1, 0.12, 0.16, 1), align="Center", valign="Middle"):
    return {"type": "Text", "text": s, "fontSize": size, "alignment": align, "verticalAlignment": valign,
            "color": list(color), "raycastTarget": False}

def label(name, s, pos, size, fsize=14, color=(0.1, 0.12, 0.16, 1), align="Center"):
    return {"name": name, "components": [rt(pos, size), text(s, fsize, color, align)]}

def button(name, s, pos, size, color, fsize=15, tcolor=(1, 1, 1, 1)):
    return {"name": name, "components": [rt(pos, size), image(color), {"type": "Button", "targetGraphic": {"ref": "@SELF@"}}],
            "children": [{"name": "Label", "components": [fill(), text(s, fsize, tcolor)]}]}

def page(name, children, active=False, color=(0.97, 0.97, 0.98, 1)):
    return {"name": name, "active": active, "components": [fill((0, 0, 0, 34)), image(list(color))], "children": children}

ORANGE = [1.0, 0.58, 0.1, 1]
GREEN = [0.16, 0.66, 0.36, 1]
GREY = [0.6, 0.62, 0.66, 1]
RED = [0.85, 0.25, 0.22, 1]
DIM = (0.38, 0.4, 0.45, 1)

taxi_pages = [
    page("HomePanel", [
        label("Title", "接单大厅", (0, 110), (180, 30), 20),
        label("Hint", "附近有乘客在等车\n接单后按导航标记行驶", (0, 55), (180, 50), 13, DIM),
        {"name": "CarIcon", "components": [rt((0, -5), (70, 34)), image(ORANGE, False)],
         "children": [label("Sign", "TAXI", (0, 0), (70, 34), 16, (1, 1, 1, 1))]},
        button("StartSearchOrderBtn", "开始接单", (0, -90), (150, 40), ORANGE, 17),
    ], active=True),
    page("SearchOrderPanel", [
        label("Title", "正在搜索订单…", (0, 60), (180, 30), 18),
        label("Hint", "请稍候", (0, 20), (180, 24), 13, DIM),
    ]),
    page("ConfirmOrderPanel", [
        label("Title", "新订单", (0, 115), (180, 30), 20),
        label("From", "上车点：路边候车处", (0, 75), (180, 22), 13, DIM),
        label("DistanceTitle", "全程距离", (0, 40), (180, 22), 13, DIM),
        {"name": "DistanceTxt", "components": [rt((0, 10), (180, 36)), text("0 m", 26, (0.9, 0.45, 0.05, 1))]},
        button("ConfirmBtn", "接单", (-45, -90), (80, 40), GREEN, 17),
        button("CancelOrderBtn", "拒绝", (45, -90), (80, 40), GREY, 17),
    ]),
    page("GotoOrderPanel", [
        label("Title", "前往上车点", (0, 110), (180, 30), 20),
        label("Hint", "按导航标记行驶\n在乘客身边停车等候上车", (0, 60), (180, 50), 13, DIM),
        {"name": "Pin", "components": [rt((0, 0), (40, 40)), image(ORANGE, False)],
         "children": [label("Mark", "客", (0, 0), (40, 40), 22, (1, 1, 1, 1))]},
        button("CancelPickupBtn", "取消订单", (0, -90), (150, 40), RED, 17),
    ]),
    page("ArriveOrderPanel", [
        label("Title", "乘客已上车", (0, 118), (180, 28), 20),
        {"name": "CarPassWordTxt", "components": [rt((0, 85), (190, 30)), text("乘车码：", 18, (0.9, 0.45, 0.05, 1))]},
        label("Hint", "请输入乘客的乘车码", (0, 50), (180, 22), 13, DIM),
        {"name": "passwordInput", "components": [rt((0, 10), (150, 40)), image([1, 1, 1, 1]),
            {"type": "InputField", "textComponent": {"ref": "@SELF@/Text"}, "placeholder": {"ref": "@SELF@/Placeholder"},
             "characterLimit": 4, "contentType": "IntegerNumber", "targetGraphic": {"ref": "@SELF@"}}],
         "children": [
             {"name": "Frame", "components": [fill((-2, -2, -2, -2)), image([0.75, 0.77, 0.8, 1], False)]},
             {"name": "Back", "components": [fill(), image([1, 1, 1, 1], False)]},
             {"name": "Placeholder", "components": [fill(), text("四位数字", 15, (0.65, 0.67, 0.7, 1))]},
             {"name": "Text", "components": [fill(), text("", 22)]}]},
        button("ConfirmPasswardBtn", "确认", (0, -50), (150, 40), GREEN, 17),
    ]),
    page("WorkOrderPanel", [
        label("Title", "行程中", (0, 110), (180, 30), 20),
        label("Hint", "按导航标记前往目的地\n到达后停车，乘客下车", (0, 60), (180, 50), 13, DIM),
        {"name": "Flag", "components": [rt((0, -5), (40, 40)), image(GREEN, False)],
         "children": [label("Mark", "终", (0, 0), (40, 40), 22, (1, 1, 1, 1))]},
        label("Thanks", "祝您一路平安", (0, -80), (180, 24), 14, DIM),
    ]),
]

taxi = {"name": "TaxiPanel", "active": False, "components": [fill(), image([0.97, 0.97, 0.98, 1]),
        {"type": "PhoneTaxiPanel", **{k: {"ref": "@SELF@/" + v} for k, v in {
            "StartSearchOrderBtn": "HomePanel/StartSearchOrderBtn", "ConfirmBtn": "ConfirmOrderPanel/ConfirmBtn",
            "CancelOrderBtn": "ConfirmOrderPanel/CancelOrderBtn", "ConfirmPasswardBtn": "ArriveOrderPanel/ConfirmPasswardBtn",
            "CancelPickupBtn": "GotoOrderPanel/CancelPickupBtn", "SearchOrderPanel": "SearchOrderPanel",
            "ConfirmOrderPanel": "ConfirmOrderPanel", "GotoOrderPanel": "GotoOrderPanel", "WorkOrderPanel": "WorkOrderPanel",
            "HomePanel": "HomePanel", "ArriveOrderPanel": "ArriveOrderPanel", "DistanceTxt": "ConfirmOrderPanel/DistanceTxt",
            "passwordInput": "ArriveOrderPanel/passwordInput", "CarPassWordTxt": "ArriveOrderPanel/CarPassWordTxt"}.items()}}],
        "children": [{"name": "Header", "components": [rt((0, 0), (0, 34), (0, 1), (1, 1), (0.5, 1)), image(ORANGE)],
                      "children": [label("Title", "出租车", (0, 0), (180, 30), 16, (1, 1, 1, 1))]}] + taxi_pages}

wallet = {"name": "WalletPanel", "active": False, "components": [fill(), image([0.97, 0.97, 0.98, 1]),
          {"type": "PhoneWalletPanel", "GlodShowTxt": {"ref": "@SELF@/HomePanel/Card/GlodShowTxt"},
           "SearchOrderPanel": {"ref": "@SELF@/SearchOrderPanel"}, "WorkOrderPanel": {"ref": "@SELF@/WorkOrderPanel"},
           "HomePanel": {"ref": "@SELF@/HomePanel"}}],
          "children": [{"name": "Header", "components": [rt((0, 0), (0, 34), (0, 1), (1, 1), (0.5, 1)), image([0.2, 0.5, 0.85, 1])],
                        "children": [label("Title", "钱包", (0, 0), (180, 30), 16, (1, 1, 1, 1))]},
                       page("HomePanel", [
                           {"name": "Card", "components": [rt((0, 60), (180, 110)), image([0.98, 0.8, 0.25, 1])],
                            "children": [label("Caption", "我的金币", (0, 30), (160, 24), 14, (0.35, 0.22, 0.02, 1)),
                                         {"name": "Coin", "components": [rt((-55, -12), (30, 30)), image([0.95, 0.65, 0.05, 1], False)],
                                          "children": [label("C", "金", (0, 0), (30, 30), 16, (1, 1, 1, 1))]},
                                         {"name": "GlodShowTxt", "components": [rt((15, -12), (110, 40)), text("0", 30, (0.3, 0.18, 0.0, 1), "Left")]}]},
                           label("Hint", "当前金币余额", (0, -40), (180, 44), 13, DIM),
                       ], active=True),
                       page("SearchOrderPanel", []), page("WorkOrderPanel", [])]}

def app_icon(name, s, x, color, glyph):
    return {"name": name, "components": [rt((x, 110), (50, 50)), image(color), {"type": "Button", "targetGraphic": {"ref": "@SELF@"}}],
            "children": [label("Glyph", glyph, (0, 0), (50, 50), 22, (1, 1, 1, 1)),
                         label("Label", s, (0, -38), (70, 20), 12, (1, 1, 1, 1))]}

home = {"name": "HomeScreen", "components": [fill((0, 0, 0, 22)), image([0.18, 0.42, 0.72, 1])],
        "children": [label("Title", "我的手机", (0, 145), (180, 40), 24, (1, 1, 1, 1)),
                     label("Hint", "点图标打开应用", (0, 118), (180, 20), 12, (0.9, 0.94, 1, 1)),
                     app_icon("TaxiBtn", "打车", -31, ORANGE, "车"),
                     app_icon("WalletBtn", "钱包", 31, [0.2, 0.62, 0.95, 1], "钱"),
                     # no app stands behind it, so it is not shown: an icon that does nothing
                     dict(app_icon("MyCarBtn", "我的车", 62, [0.35, 0.75, 0.4, 1], "库"), active=False)]}
for ic in home["children"][2:]:
    ic["components"][0]["anchoredPosition"] = [ic["components"][0]["anchoredPosition"][0], 40]

screen = {"name": "Screen", "components": [fill((8, 30, 8, 30)), image([0.05, 0.05, 0.06, 1])],
          "children": [home,
                       {"name": "StatusBar", "components": [rt((0, 0), (0, 22), (0, 1), (1, 1), (0.5, 1)), image([0.1, 0.1, 0.12, 1])],
                        "children": []},
                       {"name": "btnChildPanels", "components": [fill((0, 0, 0, 22))], "children": [taxi, wallet]}]}

phone = {"name": "phoneBg", "components": [rt((0, 0), (220, 440)), image([0.12, 0.12, 0.14, 1])],
         "children": [screen,
                      {"name": "Speaker", "components": [rt((0, 205), (50, 6)), image([0.3, 0.3, 0.33, 1], False)]},
                      button("CloseBtn", "关闭", (80, 205), (44, 20), [0.75, 0.22, 0.2, 1], 11),
                      button("HomeBtn", "主页", (0, -205), (64, 20), [0.3, 0.3, 0.34, 1], 11)]}

# Saved inactive, so that the first opening pops in (and ignores presses meanwhile) like every later one.
root = {"name": "UIPhonePanel", "active": False, "components": [fill(),
        {"type": "UIPhonePanel", "phoneBg": {"ref": "phoneBg"}, "WalletBtn": {"ref": "phoneBg/Screen/HomeScreen/WalletBtn"},
         "TaxiBtn": {"ref": "phoneBg/Screen/HomeScreen/TaxiBtn"}, "MyCarBtn": {"ref": "phoneBg/Screen/HomeScreen/MyCarBtn"},
         "btnChildPanels": {"ref": "phoneBg/Screen/btnChildPanels"},
         "TaxiPanel": {"ref": "phoneBg/Screen/btnChildPanels/TaxiPanel"},
         "WalletPanel": {"ref": "phoneBg/Screen/btnChildPanels/WalletPanel"},
         "HomeBtn": {"ref": "phoneBg/HomeBtn"}, "CloseBtn": {"ref": "phoneBg/CloseBtn"}}],
        "children": [phone]}

# References are written from the panel's root: "@SELF@" is the path of the object that holds them.
def resolve(node, path):
    here = path + [node["name"]]
    p = "/".join(here[1:])
    def fix(v):
        if isinstance(v, dict):
            if "ref" in v and isinstance(v["ref"], str):
                return {"ref": v["ref"].replace("@SELF@", p).lstrip("/")}
            return {k: fix(x) for k, x in v.items()}
        if isinstance(v, list):
            return [fix(x) for x in v]
        return v
    node["components"] = fix(node.get("components", []))
    for c in node.get("children", []):
        resolve(c, here)
resolve(root, [])
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "UIPhonePanel.json")
open(out, "w").write(json.dumps(root, ensure_ascii=False, indent=1) + "\n")
