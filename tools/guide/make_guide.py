#!/usr/bin/env python3
"""Lays out the first-play guide section: the roads, tiles and the gem a new player meets in
the 15.652 s before the first song, the tips that tell what to do, the jumps between roads
and the deaths that catch a player who does not do it. The ball runs 10 units a second, so
the guide runs from z = -156.52 to 0; every moment is placed on a beat of the guide music,
whose tempo is read from its song file.

The three challenges, each caught by a different kind of guide death:
  tip 0, slide right: the road steps to the right; staying in the middle falls off its end;
  tip 1, slide left: a wall stands at the end of the right road; staying there crashes;
  tip 2, land on the tiles and take the gem: a jump lands on a tile to the left; landing in
         the middle rewinds at once.
Tip 3 cheers, and the last jump lands on the road that leads into the song.

Usage: make_guide.py --song assets/songs/guide_music.song --out Game/Guide/FirstPlay.json
"""
import argparse
import json
import re
import sys

START_Z = -156.52
UNITS_PER_SECOND = 10.0
BALL_RADIUS = 0.5      # the ball's trigger body
EARLY_LANDING = 0.05   # a jump ends this long before its time
REWIND_BEHIND = 10.0   # a rewind puts the ball this far before its checkpoint
TALL = 8.0             # trigger height: the ball is inside at any jump height
SIDE = 1.2             # x of the side roads
ROAD_WIDTH = 2.2
TILE_WIDTH = 2.26
TILE_HALF_LENGTH = 1.2
# Road tops: the song's tiles lie at 0, its long roads' round ends 4 mm and their bodies 8 mm
# lower; guide roads lie lower still, and a road that runs beside another lower again, so
# that no two overlapping surfaces share a height (they would flicker through each other).
GUIDE_TOP = -0.012
BESIDE_TOP = -0.016
ROAD_THICKNESS = 0.2

KIND_AT_ONCE, KIND_CRASH, KIND_FALL = 0, 1, 2


def read_tempo(path):
    with open(path, encoding="utf-8") as song:
        for line in song:
            match = re.match(r"\s*tempo\s+([0-9.]+)", line)
            if match:
                return float(match.group(1))
    sys.exit(f"{path}: no tempo line")


class Guide:
    def __init__(self, tempo):
        self.beat_units = 60.0 / tempo * UNITS_PER_SECOND
        self.objects = []

    def z(self, beat):
        return START_Z + self.beat_units * beat

    def landing(self, beat):
        """Carrier z at which a jump timed to land on `beat` ends."""
        return self.z(beat) - EARLY_LANDING * UNITS_PER_SECOND

    def add(self, obj):
        self.objects.append(obj)
        return obj["name"]

    def road(self, name, x, z0, z1, width=ROAD_WIDTH, mesh="road_strip", top=GUIDE_TOP):
        return self.add({
            "name": name, "tag": "GuideRoad",
            "position": [x, round(top - ROAD_THICKNESS / 2, 4), round((z0 + z1) / 2, 4)],
            "scale": [width, ROAD_THICKNESS, round(z1 - z0, 4)],
            "components": [{"type": "MeshRenderer", "mesh": mesh,
                            "materials": ["Road_Classic"]}]})

    def tile(self, name, x, beat, after=0.0):
        centre = self.z(beat)
        return self.road(name, x, centre - TILE_HALF_LENGTH, centre + TILE_HALF_LENGTH + after,
                         TILE_WIDTH, "tile_classic")

    @staticmethod
    def volume(x0, x1, z0, z1):
        return {"type": "TriggerVolume", "center": [0, TALL / 2 - 1, 0],
                "size": [round(x1 - x0, 4), TALL, round(z1 - z0, 4)]}

    def trigger(self, name, component, x0, x1, front, depth):
        """A trigger the ball enters when its carrier reaches z = front - BALL_RADIUS."""
        return self.add({
            "name": name,
            "position": [round((x0 + x1) / 2, 4), 0, round(front + depth / 2, 4)],
            "components": [component, self.volume(x0, x1, front, front + depth)]})

    def tip(self, name, index, z, show=True):
        return self.trigger(name, {"type": "GuideTriggerShowTips", "GuideIndex": index,
                                   "isShow": show}, -3, 3, z + BALL_RADIUS, 0.4)

    def jump(self, name, beat, beats, onto, last=False):
        """Takes off on `beat` and lands `beats` later on the road `onto`."""
        return self.trigger(name, {"type": "GuideTriggerJump",
                                   "JumpTime": round(beats * self.beat_units / UNITS_PER_SECOND, 5),
                                   "JumpIndex": 2 if last else 1, "NextRoad": onto},
                            -3, 3, self.z(beat) + BALL_RADIUS, 0.4)

    def death(self, name, kind, x0, x1, carrier_z, depth, checkpoint, jump=None):
        """Entered when the carrier reaches `carrier_z` anywhere its ball touches [x0, x1]."""
        component = {"type": "GuideTriggerDie", "guideIndex": kind, "revivePos": checkpoint}
        if jump:
            component["jump"] = jump
        return self.trigger(name, component, x0, x1, carrier_z + BALL_RADIUS, depth)

    def item(self, name, x, z):
        self.add({
            "name": name, "position": [x, 0, round(z, 4)],
            "children": [
                {"name": "body", "position": [0, 0.6, 0],
                 "components": [{"type": "MeshRenderer", "mesh": "gem",
                                 "materials": ["Item_Gem"]}]},
                {"name": "Trigger",
                 "components": [{"type": "GuideTriggerItem"},
                                self.volume(-0.7, 0.7, -0.3, 0.3)]}]})

    def wall(self, name, x, z):
        self.add({"name": name, "position": [x, 0, round(z, 4)], "scale": [0.7, 1, 1],
                  "components": [{"type": "MeshRenderer", "mesh": "barrier",
                                  "materials": ["Item_Barrier"]}]})


def lay_out(tempo):
    g = Guide(tempo)
    # Slide right: the start road ends on beat 6, the right road begins on beat 3.5.
    g.road("Start", 0, START_Z - 16, g.z(6))
    g.road("Right", SIDE, g.z(3.5), g.z(12.5), top=BESIDE_TOP)
    tip_right = g.tip("TipRight", 0, g.z(2))
    # A ball whose middle is over the right road stays on it.
    g.death("FallOffStart", KIND_FALL, -3, SIDE - ROAD_WIDTH / 2 - BALL_RADIUS, g.z(6) + 0.3,
            1.0, tip_right)
    g.tip("TipHide", 0, g.z(7), show=False)

    # Slide left: the middle road is back on beat 8, a wall ends the right road on 12.5.
    g.road("Middle", 0, g.z(8), g.z(14))
    tip_left = g.tip("TipLeft", 1, g.z(8) + REWIND_BEHIND + 0.5)
    g.wall("Wall", SIDE + 0.2, g.z(12.5))
    g.death("CrashIntoWall", KIND_CRASH, 0.9, 3, g.z(12.5) - 0.8, 0.6, tip_left)

    # Land on the tiles: jumps on beats 14 and 15, the second onto a tile to the left
    # holding the gem; a landing in the middle rewinds at once.
    tip_tiles = g.tip("TipTiles", 2, g.z(13))
    first = g.tile("Tile1", 0, 15)
    g.jump("JumpToTile1", 14, 1, first)
    gem_tile = g.tile("TileGem", -SIDE, 16, after=g.beat_units - 2 * TILE_HALF_LENGTH + 0.6)
    to_gem = g.jump("JumpToGem", 15, 1, gem_tile)
    g.item("Gem", -SIDE, g.z(16.5))
    g.death("MissTheGemTile", KIND_AT_ONCE, -SIDE + TILE_WIDTH / 2 + BALL_RADIUS, 3,
            g.landing(16) + 1.0, 1.0, tip_tiles, to_gem)

    # Follow the music: two hops in the middle, then the last jump onto the road into the
    # song, two seconds before it starts (the guide music fades out meanwhile).
    third = g.tile("Tile3", 0, 18)
    g.jump("JumpToTile3", 17, 1, third)
    g.tip("TipMusic", 3, g.z(18))
    fourth = g.tile("Tile4", 0, 19)
    g.jump("JumpToTile4", 18, 1, fourth)
    last = g.road("IntoTheSong", 0, g.z(21) - TILE_HALF_LENGTH, 0.5)
    g.jump("LastJump", 19, 2, last, last=True)
    return {"name": "FirstPlay", "children": g.objects}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--song", required=True, help="the guide music's song file")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    doc = lay_out(read_tempo(args.song))
    with open(args.out, "w", encoding="utf-8") as out:
        json.dump(doc, out, ensure_ascii=False, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
