#!/usr/bin/env python3
"""Records tests/e2e/scripts/toiletwar_win.play: a greedy player that walks to the nearest boss and
strikes it, keeping the shield booster up, played step by step by the game binary under the seed the
end-to-end tests use. Run it again whenever the arena, the bosses or the player change.

    scripts/record_toiletwar_win.py build/app/ninefold
"""
import json
import math
import os
import subprocess
import sys
import tempfile

HUD = "UI/Canvas/ToiletWarPanel"
HEAD = [
    "wait-scene home 40",
    "wait 1.5",
    "tap UI/Canvas/HomePanel/Cards/ToiletWar",
    "wait-scene ToiletWarLV1 10",
    "wait 3.1",
]
REACH = 2.3  # metres from the blow's centre (0.5 m to the player's +x) to a boss's root: its capsule is in reach


def play(binary, lines, work):
    script = os.path.join(work, "win.play")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    dump = os.path.join(work, "dump.json")
    data = os.path.join(work, "data")
    subprocess.run(["rm", "-rf", data])
    subprocess.run([binary, "--headless", "--seed", "1", "--now", "2026-03-01T09:30:00", "--data-dir", data,
                    "--script", script, "--dump-state", dump], check=True, capture_output=True)
    with open(dump) as f:
        return json.load(f)


def stick_towards(dx, dz, yaw):
    # The stick walks along the rig's flattened forward (dy) and right (dx).
    y = math.radians(yaw)
    fwd, right = (math.sin(y), math.cos(y)), (math.cos(y), -math.sin(y))
    n = math.hypot(dx, dz)
    return (dx * right[0] + dz * right[1]) / n, (dx * fwd[0] + dz * fwd[1]) / n


def main():
    binary = sys.argv[1]
    work = tempfile.mkdtemp()
    lines = list(HEAD)
    for _ in range(int(os.environ.get("STEPS", "600"))):
        d = play(binary, lines, work)
        mode, game = d["game"]["mode"], d["game"]
        if mode is None or not mode["bosses"] or mode["state"] != 1:
            break
        if game["player"]["isDie"]:
            sys.exit("the player fell at %s s left; change the strategy" % mode["remingTime"])
        if "UI/Canvas/AdsBreakPanel" in d["visiblePanels"]:
            lines.append("wait 6.5")  # its countdown, then its interstitial
            continue
        if "shield" not in game["player"]["boosters"]:
            lines += ["ads next reward", "tap %s/BtnBoosterShield" % HUD, "wait 5.2"]
            continue
        px, _, pz = game["player"]["position"]
        hx = px + 0.5
        boss = min(mode["bosses"], key=lambda b: math.hypot(b["position"][0] - hx, b["position"][1] - pz))
        bx, bz = boss["position"]
        gap = math.hypot(bx - hx, bz - pz)
        if gap <= REACH:
            if os.environ.get("TRACE"):
                print("%.1f left: strike %s hp %d" % (mode["remingTime"], boss["name"], boss["hp"]), file=sys.stderr)
            lines += ["tap %s/Attack" % HUD, "wait 0.5"]
            continue
        if os.environ.get("TRACE"):
            print("%.1f left, player (%.1f, %.1f), boss %s at (%.1f, %.1f) hp %d state %d, gap %.2f, %d left"
                  % (mode["remingTime"], px, pz, boss["name"], bx, bz, boss["hp"], boss["state"], gap,
                     len(mode["bosses"])), file=sys.stderr)
        sx, sy = stick_towards(bx - hx, bz - pz, game["rig"]["yaw"])
        lines.append("stick %.3f %.3f %.2f" % (sx, sy, min(0.6, max(0.3, (gap - 1.5) / 6))))
    lines += [
        "# The last boss down: the rating prompt comes first at a first win, then the win panel.",
        "wait-for UI/Canvas/RatingPanel/card/btClose 10",
        "dump tw_win_rating.json",
        "tap UI/Canvas/RatingPanel/card/btClose",
        "wait-for UI/Canvas/WinPanel/card/NoThankButton 10",
        "dump tw_win.json",
        "tap UI/Canvas/WinPanel/card/NoThankButton",
        "wait-scene ToiletWarLV2 10",
        "wait 3",
        "dump tw_next.json",
    ]
    header = ["# Recorded by scripts/record_toiletwar_win.py (--seed 1): stick moves and Attack taps that clear",
              "# the first arena under the shield booster, then the win panel's way on. Dumps use relative",
              "# paths: the test plays a copy that writes them into its own folder."]
    print("\n".join(header + lines))


if __name__ == "__main__":
    main()
