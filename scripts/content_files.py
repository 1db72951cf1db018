"""What the measurement scripts share: the build's tools, the song sources and the shipped files."""
import hashlib
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SONG_TABLE = ROOT / "assets" / "tables" / "SongData_Android.tsv"


def run(*args):
    """A tool's standard output; exits with its error when it fails."""
    done = subprocess.run([str(a) for a in args], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(map(str, args))}: {done.stderr.strip()}")
    return done.stdout


def song_facts(name):
    """Tempo, swing and swing unit as the song file states them, as text."""
    text = (ROOT / "assets" / "songs" / f"{name}.song").read_text(encoding="utf-8")
    tempo = re.search(r"^tempo\s+(\S+)", text, re.M).group(1)
    swing = re.search(r"^swing\s+(\S+)(?:\s+(\d+))?", text, re.M)
    return tempo, (swing.group(1) if swing else "0"), ((swing.group(2) if swing else None) or "16")


def song_mp3(content, name):
    """The shipped MP3 of a song in a content folder."""
    digest = hashlib.md5(name.encode("utf-8")).hexdigest()
    return content / "server" / "marivel" / "resources" / "Songs" / f"{digest}.mp3"


def arguments(usage):
    """BUILD_DIR and the options after it, and a reader of folder options (`--content DIR`)
    that falls back to a folder of the build."""
    if len(sys.argv) < 2:
        sys.exit(usage)
    build = pathlib.Path(sys.argv[1]).resolve()
    options = sys.argv[2:]

    def folder(option, default):
        if option in options:
            return pathlib.Path(options[options.index(option) + 1]).resolve()
        return build / default
    return build, options, folder
