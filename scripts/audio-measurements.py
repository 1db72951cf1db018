#!/usr/bin/env python3
"""Measures the built songs and effects and prints the measurement tables of docs/audio.md.

    scripts/audio-measurements.py BUILD_DIR            print the tables
    scripts/audio-measurements.py BUILD_DIR --write    replace them in docs/audio.md
    scripts/audio-measurements.py BUILD_DIR --check    fail unless every song reads -14 LUFS
                                                       (+-0.5), within 3 LU of the others
                                                       above 300 Hz, and its tempo within 1 BPM
    ... --content DIR                                  measure the packed content in DIR
                                                       instead of BUILD_DIR/content

Every figure comes from the shipped files through `cadence_synth analyse` (the decoded MP3)
and `cadence_synth effect NAME --measure`, so the document cannot drift from the build.
"""
import re
import sys

from content_files import ROOT, SONG_TABLE, arguments, run, song_facts, song_mp3

DOC = ROOT / "docs" / "audio.md"
BEGIN, END = "<!-- measurements: begin -->", "<!-- measurements: end -->"


def songs():
    lines = SONG_TABLE.read_text(encoding="utf-8").splitlines()
    names = lines[1].split("\t")
    column = names.index("MP3")
    return [row.split("\t")[column] for row in lines[2:] if row.strip()]


def measure_song(build, content, name):
    tempo, swing, unit = song_facts(name)
    out = run(build / "tools" / "cadence_synth", "analyse", song_mp3(content, name), "--bpm", tempo,
              "--swing", swing, "--swing-unit", unit)
    number = lambda pattern: float(re.search(pattern, out).group(1))
    return {
        "name": name, "tempo": float(tempo),
        "length": number(r": ([\d.]+) s,"),
        "lufs": number(r"s, (-?[\d.]+) LUFS,"),
        "above": number(r"(-?[\d.]+) LUFS above"),
        "peak": number(r"peak (-?[\d.]+) dBFS"),
        "dc": number(r"DC (-?[\d.]+)"),
        "found": number(r"tempo estimate ([\d.]+)"),
        "grid": number(r"within 10 ms ([\d.]+) %"),
    }


def measure_effects(build):
    tool = build / "tools" / "cadence_synth"
    rows = []
    for name in run(tool, "effects").split():
        out = run(tool, "effect", name, "--measure")
        values = re.findall(r"(-?[\d.]+) (?:s|LUFS|above|in|dBFS)", out)
        rows.append([name] + values[:5])
    return rows


def tables(build, content):
    measured = [measure_song(build, content, name) for name in songs()]
    lines = ["| song | tempo | length | decoded MP3 | above 300 Hz | MP3 peak | DC offset | "
             "tempo found | onsets within 10 ms of the grid |",
             "| --- | --- | --- | --- | --- | --- | --- | --- | --- |"]
    for m in measured:
        lines.append(f"| {m['name']} | {m['tempo']:g} | {m['length']:.1f} s | {m['lufs']:.1f} LUFS | "
                     f"{m['above']:.1f} LUFS | {m['peak']:.1f} dBFS | {m['dc']:.4f} | "
                     f"{m['found']:.2f} | {m['grid']:.1f} % |")
    lines += ["", "| effect | length | loudest 400 ms | above 300 Hz | 1-4 kHz | peak |",
              "| --- | --- | --- | --- | --- | --- |"]
    for name, length, lufs, above, band, peak in measure_effects(build):
        lines.append(f"| `{name}` | {length} s | {lufs} LUFS | {above} LUFS | {band} LUFS | {peak} dBFS |")
    return measured, "\n".join(lines)


def check(measured):
    problems = []
    for m in measured:
        if abs(m["lufs"] + 14.0) > 0.5:
            problems.append(f"{m['name']}: {m['lufs']} LUFS, not -14 +-0.5")
        if abs(m["found"] - m["tempo"]) > 1.0:
            problems.append(f"{m['name']}: tempo found {m['found']}, written {m['tempo']}")
    above = [m["above"] for m in measured]
    if max(above) - min(above) > 3.0:
        problems.append(f"loudness above 300 Hz spreads {max(above) - min(above):.2f} LU, over 3")
    return problems


def main():
    build, options, folder = arguments(__doc__)
    content = folder("--content", "content")
    measured, text = tables(build, content)
    if "--check" in options:
        problems = check(measured)
        for problem in problems:
            print(f"{DOC.relative_to(ROOT)}: {problem}", file=sys.stderr)
        sys.exit(1 if problems else 0)
    if "--write" in options:
        doc = DOC.read_text(encoding="utf-8")
        start, end = doc.index(BEGIN) + len(BEGIN), doc.index(END)
        DOC.write_text(doc[:start] + "\n" + text + "\n" + doc[end:], encoding="utf-8")
    else:
        print(text)


if __name__ == "__main__":
    main()
