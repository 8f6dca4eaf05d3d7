# A good drive of the whole closed-ground test in "Game1", item after item in course order,
# through the car's own controls, that every car of the car table passes. Writes Game1Good.json
# beside this file: python3 Game1Good.gen.py
import json, math, os

def arc(cx, cz, r, a0, a1, n):
    """Points on a circle around (cx, cz), angles in degrees from +x towards +z, the first left out."""
    return [[round(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)), 3),
             round(cz + r * math.sin(math.radians(a0 + (a1 - a0) * i / n)), 3)] for i in range(1, n + 1)]

def drive(path, kmh, stop=False, timeout=60):
    d = {"path": path, "kmh": kmh}
    if stop: d["stop"] = True
    d["timeout"] = timeout
    return {"drive": d}

SIDE_X = 26.5      # the side bay's middle (its clear inside 25.025 to 28.025, z -52 to -43.8)
HILL_STOP = -10.77  # the car's centre with its bumper at the stop line (z -8.5), up a 10 % slope
REV_Z = -70.35     # in the reverse bay, past the gate z -70 with room to the back line (z -73)

steps = [
    {"until": {"event": "scene", "name": "Animation"}, "timeout": 30},
    {"click": "UIHomePanel/SubjectTwoButton", "wait": 0.5},
    {"until": {"event": "sound", "clip": "开始考试，请起步"}, "timeout": 30},
    # side parking: along the lane past the bay, then back into it on an S
    drive([[22.7, -58], [22.85, -54], [23.3, -48], [23.5, -44], [23.5, -40.0]], 6, True),
    {"gear": "R"},
    drive([[23.5, -40.8]] + [[round(23.5 + (SIDE_X - 23.5) * (1 - math.cos(math.pi * i / 10)) / 2, 3), round(-40.8 - 6.6 * i / 10, 3)]
                             for i in range(1, 11)] + [[SIDE_X, -47.9]], 3, True),
    {"hold": 0.5},
    {"gear": "one"},
    # out of the bay and up the hill to its stop line
    drive([[26.5, -46.2], [26.2, -44.0], [25.2, -41.8], [23.8, -39.6], [22.9, -37.2], [22.6, -34], [22.5, -30], [22.5, -24],
           [22.5, -18], [22.5, HILL_STOP]], 6, True),
    {"hold": 0.5},
    # over the hill, round the corner and through the curve, a little inside its middle
    drive([[22.5, -9], [22.5, 0], [22.5, 10], [22.5, 20], [22.5, 27]] + arc(14.5, 30, 8, 0, 90, 8)
          + [[10, 38], [6, 38], [3.0, 37.8]] + arc(3, 30.5, 7.3, 90, 180, 12) + arc(-12, 30.5, 7.3, 0, -90, 12)
          + [[-16, 23.2], [-20, 23.2]], 4, False, 120),
    # the right-angle turn: along its outer side, then full lock at the corner
    drive([[-24, 23.4], [-28, 23.6], [-31, 23.6], [-36.05, 23.6]], 3, True, 90),
    {"steer": -530, "wait": 0.2}, {"brake": False}, {"throttle": True}, {"hold": 2.0}, {"throttle": False}, {"hold": 1.2},
    {"steer": None}, {"brake": False},
    drive([[-37.3, 14], [-37.4, 10], [-37.8, 6], [-38, 0]], 5, False, 90),
    # reverse parking: down the south leg, round onto the bay lane, past the bay, back in
    drive([[-38, -10], [-38, -30], [-38, -50], [-38, -57]] + arc(-31.5, -57, 6.5, 180, 270, 10)
          + [[-25, -63.6], [-18, -63.9], [-12, -63.9]], 8, True, 90),
    {"gear": "R"},
    drive([[-13.5, -63.9], [-16, -63.9]] + arc(-16, -67.9, 4.0, 90, 180, 10) + [[-20, -69.0], [-20, REV_Z]], 3, True),
    {"hold": 0.5},
    {"gear": "one"},
    # out of the bay and over the exit
    drive([[-20, -68.5], [-19.6, -66.5], [-18, -64.6], [-15, -63.9], [-8, -63.9], [0, -63.9], [6, -63.9]], 6, True),
    {"hold": 1},
    {"action": "quit"},
]

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "Game1Good.json"), "w") as f:
    json.dump(steps, f, ensure_ascii=False, indent=1)
    f.write("\n")
