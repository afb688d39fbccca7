#!/usr/bin/env python3
"""Writes maps.json, the eight lava maps, from one layout with per-map numbers.

Each map (floor top at y 0, 30 x 30 m): the player starts facing a straight stair (steps within the
player's 0.35 m step) that climbs onto safe block A, railed on its far side; block B is reached by a ladder;
maps 3 to 8 add block C across a jump link from A, maps 7 and 8 a second ladder block D. Every safe block's
top stands at least 1 m above the lava's final top. Run it after changing the layout: python3 maps.py
"""
import json
import math
import os

FLOOR_COLORS = ["#8D6E63", "#A1887F", "#7CB342", "#E6C07B", "#6D8B74", "#4FC3F7", "#ECEFF1", "#5C6BC0"]
NAMES = ["Rope Bridge", "Pirate Ship", "Wuzzle Tree", "Sand Castle", "Wuzzle Mountain", "Aquarium",
         "Snow Land", "Space"]
WAIT = [5, 5, 6, 6, 7, 7, 8, 8]
RISE = [11, 11, 12, 12, 13, 13, 14, 15]
START_Z = -11.0      # the player's start, 1 m before the first step
STAIR_Z = -10.0
STAIR_DEPTH = 0.5
PLAYER_X = -1.0      # the player's lane up the stair
BOT_STAIR_X = 1.4    # the racers' lane
WALK_LIMIT = 12.0
LADDER_DEPTH = 0.3  # thicker than the racers' reach past the navigation mesh's edge
FOOT_GAP = 0.3       # waypoint before a ladder's foot
LADDER_BLOCK = 7.0   # depth of a ladder block: a racer's hop carries it up to 5 m
RAIL_HEIGHT = 2.0    # above a hop's 1.5 m


def r(v):
    return round(v, 3)


def box(name, centre, size, tag="Untagged", layer="Default", color="#B0BEC5"):
    return {"name": name, "centre": [r(c) for c in centre], "size": [r(s) for s in size],
            "tag": tag, "layer": layer, "color": color}


def ladder_block(name, x, z0, height, color):
    """A block 4 wide and LADDER_BLOCK deep from z0 with a ladder on its -z face and a rail on its far side;
    returns its boxes, the ladder and the path up it."""
    depth = LADDER_BLOCK
    block = box(name, (x, height / 2, z0 + depth / 2), (4, height, depth), "Ground", "Ground", color)
    rail = box("Rail" + name[-1], (x, height + RAIL_HEIGHT / 2, z0 + depth - 0.1), (4, RAIL_HEIGHT, 0.2))
    ladder = {"name": "Ladder" + name[-1], "centre": [x, r(height / 2), r(z0 - LADDER_DEPTH / 2)],
              "size": [1, r(height), LADDER_DEPTH], "color": "#8D6E63"}
    face = z0 - LADDER_DEPTH
    path = [[x, 0, r(face - 1.5)], [x, 0, r(face - FOOT_GAP)], [x, r(height), r(z0 + 0.6)],
            [x, r(height), r(z0 + depth / 2)]]
    return [block, rail], ladder, path


def make_map(n):
    i = n - 1
    target = 2.5 + 0.2 * i                      # the lava's top at the end of the rise
    rise = 0.25 if n <= 4 else 0.3              # stair step
    steps = math.ceil((target + 1) / rise - 1e-9)
    top_a = steps * rise
    za0 = STAIR_Z + steps * STAIR_DEPTH
    za1 = START_Z + WALK_LIMIT                  # the walk ends at A's rail
    assert za1 - za0 >= 2, "block A too shallow"
    floor_color = FLOOR_COLORS[i]
    boxes = [box("Ground", (0, -0.25, 0), (30, 0.5, 30), "Ground", "Ground", floor_color)]
    # Walls round the floor keep hopping racers on the map.
    for name, centre, size in (("WallNorth", (0, 1.5, 15.1), (30.4, 3, 0.2)), ("WallSouth", (0, 1.5, -15.1), (30.4, 3, 0.2)),
                               ("WallEast", (15.1, 1.5, 0), (0.2, 3, 30)), ("WallWest", (-15.1, 1.5, 0), (0.2, 3, 30))):
        boxes.append(box(name, centre, size, "Untagged", "Default", "#6D4C41"))
    for s in range(steps):
        h = (s + 1) * rise
        boxes.append(box("Step%d" % (s + 1), (0, h / 2, STAIR_Z + STAIR_DEPTH * (s + 0.5)),
                         (4, h, STAIR_DEPTH), "Untagged", "Stair", "#FFCC80"))
    boxes.append(box("SafeBlockA", (0, top_a / 2, (za0 + za1) / 2), (5, top_a, za1 - za0), "Ground", "Ground",
                     "#90A4AE"))
    boxes.append(box("RailA", (0, top_a + RAIL_HEIGHT / 2, za1 - 0.1), (5, RAIL_HEIGHT, 0.2), "Untagged",
                     "Default", "#546E7A"))

    ladders = []
    # A hop within 4 m of a path's last waypoint counts as reaching it: the stair paths end far enough onto
    # A that such a hop lands there.
    end_a = min(za0 + 2.0, za1 - 0.8)
    correct = [[[BOT_STAIR_X, 0, r(STAIR_Z - 0.5)], [BOT_STAIR_X, r(top_a), r(end_a)]]]
    top_b = math.ceil(target + 1.5)
    b, lb, pb = ladder_block("SafeBlockB", 8, -4, top_b, "#78909C")
    boxes.extend(b)
    ladders.append(lb)
    correct.append(pb)
    links = []
    if n >= 3:
        # A step up across the gap: from the link's foot on A the next waypoint is a metre higher, so no
        # hop throws the racer into the gap first.
        zc = za0 + 0.8
        top_c = top_a + 1.0
        boxes.append(box("SafeBlockC", (-7, top_c / 2, za0 + 1.5), (4, top_c, 3), "Ground", "Ground",
                         "#B0BEC5"))
        boxes.append(box("RailC", (-8.9, top_c + RAIL_HEIGHT / 2, za0 + 1.5), (0.2, RAIL_HEIGHT, 3)))
        links.append({"name": "LinkAC", "start": [-1.8, r(top_a), r(zc)], "end": [-5.8, r(top_c), r(zc)]})
        correct.append([[BOT_STAIR_X, 0, r(STAIR_Z - 0.5)], [-1.8, r(top_a), r(zc)], [-7, r(top_c), r(zc)]])
    else:
        correct.append([[BOT_STAIR_X, 0, r(STAIR_Z - 0.5)], [-0.2, r(top_a), r(end_a)]])
    if n >= 7:
        d, ld, pd = ladder_block("SafeBlockD", -9, 5, top_b, "#607D8B")
        boxes.extend(d)
        ladders.append(ld)
        correct.append(pd)
    else:
        correct.append([[BOT_STAIR_X, 0, r(STAIR_Z - 1.5)], [1.6, r(top_a), r(end_a)]])

    # Floor points clear of the ladders, so that no hop meets one.
    wrong = [[[-12, 0, -8]], [[-13, 0, -2]], [[12, 0, -8]], [[-4, 0, 10]], [[3, 0, 10]], [[-3, 0, 13]],
             [[13, 0, 12]], [[1, 0, 13]], [[-7, 0, -12]], [[13, 0, 6]]]
    spawns = []
    for row, z in enumerate((-12.0, -13.5)):
        for x in (3.5, 5.0, 6.5, 8.0, 9.5):
            spawns.append({"position": [x, 1, z], "yaw": 0})
    return {
        "name": NAMES[i],
        "timeReady": 3,
        "timeLavaWaitForRise": WAIT[i],
        "timeLavaRise": RISE[i],
        "lava": {"isRise": True, "targetHeight": r(target), "color": "#FF5722"},
        "startPlayer": {"position": [PLAYER_X, 0, START_Z], "yaw": 0},
        "boxes": boxes,
        "ladders": ladders,
        "links": links,
        "spawnPoints": spawns,
        "pathsCorrect": correct,
        "pathsWrong": wrong,
    }


def main():
    maps = {"LM_Map_%d" % n: make_map(n) for n in range(1, 9)}
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "maps.json")
    with open(out, "w") as f:
        json.dump({"maps": maps}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
