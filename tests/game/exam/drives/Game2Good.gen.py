# A good drive of the whole road test in "Game2", item after item in course order, through the
# car's own controls. Writes Game2Good.json beside this file: python3 Game2Good.gen.py
import json, math, os

SB = 446.0                  # southbound lane, x
W_OUT, W_IN = -654.75, -658.25   # westbound kerb lane and overtaking lane, z
E_LEFT, E_KERB = -661.75, -665.25  # eastbound left lane and kerb lane, z
# Northbound inner lane, x; pulled over at the kerb, x: 12 to 19 cm from the edge line for every
# car of the table.
NB_IN, NB_KERB = 460.87, 464.97

steps = [
    {"until": {"event": "scene", "name": "Animation"}, "timeout": 30},
    {"click": "UIHomePanel/SubjectThreeButton", "wait": 0.5},
    {"until": {"event": "sound", "clip": "开始考试，请起步"}, "timeout": 30},
]

def pt(p):
    return [round(p[0], 3), round(p[1], 3)]

def drive(path, kmh, stop=False, timeout=120):
    d = {"path": [pt(p) for p in path], "kmh": kmh, "timeout": timeout}
    if stop: d["stop"] = True
    steps.append({"drive": d})

def signal(which):
    steps.append({"signal": which})

def gear(g):
    steps.append({"gear": g})

def arc(cx, cz, radius, a0, a1, n=8):
    """Points on a circle around (cx, cz), angles in degrees from +x towards +z, a0 excluded."""
    return [(cx + radius * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cz + radius * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(1, n + 1)]

# Off in first gear, then second for the town (first tops out near 10 km/h).
drive([(SB, 503)], 9)
gear("two")
# Meeting traffic: more than 3 s at 20 to 30 km/h before z 284.
drive([(SB, 490), (SB, 300)], 25)
drive([(SB, 180)], 30)
# The zebra crossing: slowed with the brake, more than 2 s slow before z 105.
drive([(SB, 150)], 25)
drive([(SB, 112)], 14)
drive([(SB, 40)], 25)
# The crossing: more than 8 s slow and the brake before z -353.
drive([(SB, -270)], 30)
drive([(SB, -300)], 18)
drive([(SB, -395)], 25)
# The first bus stop: more than 3 s slow and the brake before z -473.
drive([(SB, -430)], 25)
drive([(SB, -462)], 14)
drive([(SB, -590)], 25)
# The right turn at the big crossing: the right signal on for more than 7 s before x 313.
drive([(SB, -604)], 25)
signal("right")
drive([(SB, -648.75)] + arc(SB - 6.0, -648.75, 6.0, 0, -90) + [(420.0, W_OUT), (300.0, W_OUT)], 25)
signal("right")  # off
# Overtaking the slow car at x 200: out to the left with the left signal, back with the right.
drive([(280.0, W_OUT)], 25)
signal("left")
drive([(252.0, W_OUT), (236.0, W_IN), (222.0, W_IN)], 25)
signal("right")
drive([(180.0, W_IN), (164.0, W_OUT), (150.0, W_OUT)], 25)
signal("right")  # off
# The U-turn at the west end: the left signal for more than 3 s, back east past x -500.
drive([(80.0, W_OUT), (-490.0, W_OUT)], 30)
drive([(-505.0, W_OUT)], 20)
signal("left")
R = (W_OUT - E_KERB) / 2
drive([(-525.0, W_OUT)] + arc(-525.0, W_OUT - R, R, 90, 270, 12) + [(-495.0, E_KERB)], 14)
signal("left")  # off
# The lane change: from the kerb lane into the left lane with the left signal on for 3 s.
drive([(-445.0, E_KERB)], 25)
signal("left")
drive([(-422.0, E_KERB), (-406.0, E_LEFT), (-390.0, E_LEFT)], 25)
signal("left")  # off
# Gears up and down before x -50.
drive([(-280.0, E_LEFT)], 25)
gear("three")
drive([(-180.0, E_LEFT)], 30)
gear("two")
drive([(-100.0, E_LEFT)], 25)
# The left turn at the big crossing: the left signal on for more than 7 s before z -643.
drive([(375.0, E_LEFT)], 30)
drive([(385.0, E_LEFT)], 25)
signal("left")
drive([(NB_IN - 8.0, E_LEFT)] + arc(NB_IN - 8.0, E_LEFT + 8.0, 8.0, -90, 0) + [(NB_IN, -625.0)], 25)
signal("left")  # off
# The second bus stop: slow and the brake before z -443.
drive([(NB_IN, -520.0)], 25)
drive([(NB_IN, -490.0)], 14)
drive([(NB_IN, -400.0)], 25)
# The school: slow and the brake before z 18.
drive([(NB_IN, -70.0)], 30)
drive([(NB_IN, -50.0)], 25)
drive([(NB_IN, -20.0)], 14)
drive([(NB_IN, 50.0)], 25)
# Driving straight: off the lane line until z 480.
drive([(NB_IN, 280.0)], 30)
drive([(NB_IN, 495.0)], 25)
# Pulling over: the right signal for 3 s or more, standing at the kerb beyond x 464.8.
drive([(NB_IN, 503.0)], 25)
signal("right")
drive([(NB_IN, 508.0), (NB_KERB, 524.0), (NB_KERB, 548.0)], 20, stop=True)
steps.append({"hold": 2})  # the pass comes the moment the car stands, before this step
steps.append({"action": "quit"})

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "Game2Good.json"), "w") as f:
    json.dump(steps, f, ensure_ascii=False, indent=1)
    f.write("\n")
