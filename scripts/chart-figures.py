#!/usr/bin/env python3
"""Measures how the charts of a build play against their songs.

    scripts/chart-figures.py BUILD_DIR            print the figures per song and difficulty
    scripts/chart-figures.py BUILD_DIR --check    and fail unless every shipped chart meets
                                                  the targets below
    scripts/chart-figures.py BUILD_DIR --check-all    the same for every difficulty
    ... --content DIR                             read the songs from the content in DIR
                                                  instead of BUILD_DIR/content
    ... --generated DIR                           and the note events and charts from DIR
                                                  instead of BUILD_DIR/generated

The song table's own difficulty is the shipped chart (BUILD_DIR/generated/charts/<name>.tsv,
the file the packer encrypts); the other three difficulties are generated from the same note
events by the build's cadence_chartgen into a temporary folder. The audio figures come from the
shipped MP3, decoded and measured by `cadence_synth analyse`: the loudness (libebur128) of the
whole song, above 300 Hz and of each section, and the onsets it finds in the audio alone. The
note-event file gives only the section boundaries.

Per chart:
  varied    jumps more than 15 % off the chart's most common jump (a take-off to the next
            landing; a long note lands where its road ends)
  onsets    take-offs within 30 ms of an onset found in the decoded MP3
  calm/loud tiles per bar in the quietest and the loudest section the chart plays through
            (by the section's loudness in the MP3)
  twin      whether the chart splits off the twin ball

  on beat   take-offs on a beat of the song (within 10 ms of a beat of the note-event file)

Targets (--check): onsets >= 90 % everywhere; varied >= 15 % on Normal, 25 % on Hard, 30 % on
Insane; Easy on the beat (every take-off; its jumps may still skip beats); the loudest section
denser than the quietest.
"""
import bisect
import concurrent.futures
import json
import pathlib
import re
import sys
import tempfile

from content_files import ROOT, SONG_TABLE, arguments, run, song_facts, song_mp3

ITEM_TABLE = ROOT / "assets" / "tables" / "Item.tsv"
DIFFICULTIES = ["Easy", "Normal", "Hard", "Insane"]
ROAD = {2, 6, 7}  # tile, colour tile, sliding tile
TWIN = 9  # the item that splits off the twin ball
ONSET_WINDOW = 0.030
VARIED_SHARE = [None, 0.15, 0.25, 0.30]
BEAT_WINDOW = 0.010
ONSET_SHARE = 0.90


def song_rows():
    """The song table's lines and, per song, its line index and difficulty."""
    lines = SONG_TABLE.read_text(encoding="utf-8").splitlines()
    names = lines[1].split("\t")
    note, level = names.index("Note"), names.index("DifficultyLevel")
    songs = []
    for index, row in enumerate(lines[2:], start=2):
        if row.strip():
            cells = row.split("\t")
            songs.append((cells[note], index, int(cells[level])))
    return lines, level, songs


def measure_audio(build, content, name, sections):
    tempo, swing, unit = song_facts(name)
    mp3 = song_mp3(content, name)
    cuts = [s["time"] for s in sections] + [sections[-1]["end"]]
    out = run(build / "tools" / "cadence_synth", "analyse", mp3, "--bpm", tempo, "--swing", swing,
              "--swing-unit", unit, "--onsets", "--cuts", *[f"{c:.4f}" for c in cuts])
    return {
        "lufs": float(re.search(r"s, (-?[\d.]+) LUFS,", out).group(1)),
        "above": float(re.search(r"(-?[\d.]+) LUFS above", out).group(1)),
        "sections": [float(x) for x in re.findall(r"span \S+ s: (-?[\d.]+) LUFS", out)],
        "onsets": sorted(float(x) for x in re.findall(r"onset ([\d.]+) s", out)),
    }


def read_chart(path):
    lines = path.read_text(encoding="utf-8").splitlines()
    header = next(i for i, line in enumerate(lines) if "\tIsHit" in line and "StartTime" in line)
    names = lines[header].split("\t")
    rows = []
    for line in lines[header + 1:]:
        if not line.strip():
            continue
        cells = dict(zip(names, line.split("\t")))
        rows.append((float(cells["StartTime"]) / 1000, float(cells["EndTime"] or 0) / 1000,
                     int(cells["IsHit"])))
    return rows


def take_offs(rows):
    """(start, end) of every tile the ball takes off from; end 0 unless a long note."""
    road = []
    for start, end, code in rows:
        if code in ROAD and (not road or road[-1][0] != start):
            road.append((start, end))
    return road


def varied_share(road):
    jumps = [(road[i][1] or road[i + 1][0]) - road[i][0] for i in range(len(road) - 1)]
    if not jumps:
        return 0.0
    near = lambda a, b, share: abs(a - b) <= share * b
    # Jumps a millisecond apart are the same jump.
    common = max(jumps, key=lambda j: sum(near(o, j, 0.01) for o in jumps))
    return sum(not near(j, common, 0.15) for j in jumps) / len(jumps)


def near_share(road, times, window):
    """The share of take-offs within `window` of one of the sorted `times`."""
    def near(t):
        i = bisect.bisect_left(times, t)
        return any(abs(times[k] - t) <= window for k in (i - 1, i) if 0 <= k < len(times))
    return sum(near(start) for start, _ in road) / len(road)


def density(road, sections, loudness):
    """Tiles per bar in the quietest and the loudest section the chart plays through."""
    last = road[-1][0]
    played = [(lufs, s) for lufs, s in zip(loudness, sections) if s["time"] < last]
    per_bar = lambda s: sum(s["time"] <= t < s["end"] for t, _ in road) / s["bars"]
    quiet, loud = min(played, key=lambda p: p[0])[1], max(played, key=lambda p: p[0])[1]
    return quiet["name"], per_bar(quiet), loud["name"], per_bar(loud)


def chart_for(build, generated, name, difficulty, shipped, table, level, line, folder):
    if difficulty == shipped:
        return generated / "charts" / f"{name}.tsv"
    lines = list(table)
    cells = lines[line].split("\t")
    cells[level] = str(difficulty)
    lines[line] = "\t".join(cells)
    songs = folder / f"{name}-{difficulty}.songs.tsv"
    songs.write_text("\n".join(lines) + "\n", encoding="utf-8")
    out = folder / f"{name}-{difficulty}.tsv"
    run(build / "tools" / "cadence_chartgen", "--events",
        generated / "events" / f"{name}.events.json", "--songs", songs, "--items",
        ITEM_TABLE, "--out", out)
    return out


def problems_of(figure):
    found = []
    where = f"{figure['song']} {DIFFICULTIES[figure['difficulty']]}"
    if figure["onsets"] < ONSET_SHARE:
        found.append(f"{where}: {figure['onsets']:.1%} of tiles on an onset, under 90 %")
    target = VARIED_SHARE[figure["difficulty"]]
    if target is not None and figure["varied"] < target:
        found.append(f"{where}: {figure['varied']:.1%} varied jumps, under {target:.0%}")
    if target is None and figure["beat"] < 1.0:
        found.append(f"{where}: {1 - figure['beat']:.1%} of take-offs off the beat")
    if figure["loud"] <= figure["calm"]:
        found.append(f"{where}: the loudest section is no denser than the quietest")
    return found


def main():
    build, options, folder_of = arguments(__doc__)
    content, generated = folder_of("--content", "content"), folder_of("--generated", "generated")
    table, level, songs = song_rows()
    with tempfile.TemporaryDirectory() as temporary:
        folder = pathlib.Path(temporary)

        def measure(song):
            name, line, shipped = song
            events = json.loads((generated / "events" / f"{name}.events.json")
                                .read_text(encoding="utf-8"))
            sections = events["sections"]
            beats = [beat["time"] for beat in events["beats"]]
            audio = measure_audio(build, content, name, sections)
            charts = []
            for difficulty in range(4):
                rows = read_chart(chart_for(build, generated, name, difficulty, shipped, table, level,
                                            line, folder))
                road = take_offs(rows)
                quiet, calm, loud_name, loud = density(road, sections, audio["sections"])
                charts.append({"song": name, "difficulty": difficulty,
                               "shipped": difficulty == shipped, "tiles": len(road),
                               "varied": varied_share(road),
                               "onsets": near_share(road, audio["onsets"], ONSET_WINDOW),
                               "beat": near_share(road, beats, BEAT_WINDOW),
                               "quiet": quiet, "calm": calm, "loudName": loud_name,
                               "loud": loud, "twin": any(code == TWIN for _, _, code in rows)})
            twins = [DIFFICULTIES[c["difficulty"]] for c in charts if c["twin"]]
            return charts, (name, audio, DIFFICULTIES[shipped], twins)

        # Each song is a few tool runs; the songs are measured side by side.
        with concurrent.futures.ThreadPoolExecutor() as pool:
            measured = list(pool.map(measure, songs))
    figures = [chart for charts, _ in measured for chart in charts]
    audio_rows = [row for _, row in measured]

    print("| song | difficulty | tiles | varied jumps | tiles within 30 ms of an onset | "
          "on the beat | tiles per bar, quietest section | tiles per bar, loudest section | "
          "twin ball |")
    print("| --- | --- | --- | --- | --- | --- | --- | --- | --- |")
    for f in figures:
        mark = " (shipped)" if f["shipped"] else ""
        print(f"| {f['song']} | {DIFFICULTIES[f['difficulty']]}{mark} | {f['tiles']} | "
              f"{100 * f['varied']:.1f} % | {100 * f['onsets']:.1f} % | {100 * f['beat']:.0f} % | "
              f"{f['calm']:.2f} ({f['quiet']}) | {f['loud']:.2f} ({f['loudName']}) | "
              f"{'yes' if f['twin'] else 'no'} |")
    print()
    print("| song | shipped difficulty | decoded MP3 | above 300 Hz | onsets found | "
          "twin ball in |")
    print("| --- | --- | --- | --- | --- | --- |")
    for name, audio, shipped, twins in audio_rows:
        print(f"| {name} | {shipped} | {audio['lufs']:.1f} LUFS | {audio['above']:.1f} LUFS | "
              f"{len(audio['onsets'])} | {', '.join(twins) or 'none'} |")
    above = [audio["above"] for _, audio, _, _ in audio_rows]
    print(f"\nAbove 300 Hz the songs spread {max(above) - min(above):.1f} LU.")

    if "--check" in options or "--check-all" in options:
        checked = [f for f in figures if f["shipped"] or "--check-all" in options]
        problems = [p for f in checked for p in problems_of(f)]
        for problem in problems:
            print(f"chart figures: {problem}", file=sys.stderr)
        sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
