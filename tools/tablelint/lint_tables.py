#!/usr/bin/env python3
"""Checks the configuration tables in assets/tables before they are packed.

The game's table reader is forgiving: it skips blank lines, ignores unknown columns, leaves
empty cells at their defaults, and (for the language table) drops empty cells so that later
cells slide one column to the left. Mistakes therefore show up as wrong data at run time,
not as errors. This lint turns them into errors with the file and line.

Usage: lint_tables.py TABLEPACK [TABLE_DIR]   (default: assets/tables of this repository)

TABLEPACK is the built tablepack tool: `tablepack --schemas` gives the columns and types of
every record table from the game's own records, so the lint keeps no copy of them.
"""

import re
import subprocess
import sys
import unicodedata
from pathlib import Path

INT32 = (-(2**31), 2**31 - 1)
INT_RE = re.compile(r"^[+-]?\d+$")
FLOAT_RE = re.compile(r"^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$")
PLACEHOLDER_RE = re.compile(r"\{[^{}]*\}")

LANGUAGES = ["English", "Arabic", "ChineseSimplified", "ChineseTraditional", "French", "German",
             "Indonesian", "Italian", "Japanese", "Korean", "Portuguese", "Russian", "Spanish",
             "Thai", "Vietnamese"]

# Keys the code looks up by name; layouts add their own label keys on top of these.
CODE_KEYS = ["Loading...", "guide_tips1", "guide_tips2", "guide_tips3", "guide_tips4", "Easy",
             "Normal", "Hard", "mad", "best_score", "Free", "Day", "new_skin", "tap_to_open",
             "tap_to_claim", "network_error", "ad_not_ready", "not_enough_coins",
             "not_enough_tickets", "not_enough_diamond", "net_connection_failed"]

SONG_TABLES = ["SongData_Android", "SongData_Android_a", "SongData_Android_ar",
               "SongData_Android_tw_jp_kr", "SongData_Android_pt", "SongData_Android_ru",
               "SongData_Android_es", "SongData_Android_th", "SongData_Android_vn"]
REVIEW_TABLE = "SongData_Android_a"
KINDS = {"Int32": "int", "Int64": "int", "Byte": "int", "Single": "float", "Double": "float"}
SCHEMAS = {}  # filled by load_schemas


def load_schemas(tablepack):
    """Record columns from the game's records; the language table is a grid, not records."""
    out = subprocess.run([tablepack, "--schemas"], capture_output=True, text=True, check=True).stdout
    records = {}
    for line in out.splitlines():
        name, *fields = line.split("\t")
        records[name] = [(f.split(":")[0], KINDS.get(f.split(":")[1], "text")) for f in fields]
    for name in ("Actor", "Road", "Scene", "Item", "RewardDay", "Task", "Tips"):
        SCHEMAS[name] = records[name]
    for name in SONG_TABLES:
        SCHEMAS[name] = records["SongData_"]
    SCHEMAS["Languages"] = [("Key", "text")] + [(lang, "text") for lang in LANGUAGES]


OUTFIT_BASES = {"Actor": 1000, "Road": 2000, "Scene": 3000}
LOCK_FREE, LOCK_COIN, LOCK_ADV, LOCK_INCLUDED, LOCK_ACTIVITY = 0, 1, 2, 3, 5
SONG_FREE, SONG_COIN, SONG_INCLUDED = 0, 1, 2
GUIDE_SPEED = 10  # the first-play guide before the first song is laid out for 10 units/s


class Table:
    def __init__(self, name, path, names, rows):
        self.name, self.path, self.names, self.rows = name, path, names, rows

    def col(self, row, name):
        return row[1][self.names.index(name)]


class Lint:
    def __init__(self):
        self.errors = []

    def error(self, path, line, message):
        where = f"{path}:{line}" if line else str(path)
        self.errors.append(f"{where}: {message}")

    def read(self, path):
        """Reads one table; returns a Table whose typed cells are converted, or None."""
        name = path.stem
        raw = path.read_bytes()
        try:
            text = raw.decode("utf-8")
        except UnicodeDecodeError as e:
            self.error(path, 0, f"not UTF-8 ({e})")
            return None
        if text.startswith("\ufeff"):
            self.error(path, 1, "starts with a byte-order mark")
        if "\r" in text:
            self.error(path, 0, "has CR characters; use LF line ends")
        if not text.endswith("\n"):
            self.error(path, 0, "does not end with a line feed")
        lines = text.split("\n")[:-1] if text.endswith("\n") else text.split("\n")
        for i, line in enumerate(lines, 1):
            if not line.strip():
                self.error(path, i, "blank line")
        if len(lines) < 3:
            self.error(path, 0, "needs a caption line, a name line and at least one record")
            return None
        schema = SCHEMAS[name]
        captions, names = lines[0].split("\t"), lines[1].split("\t")
        expected = [column for column, _ in schema]
        if names != expected:
            self.error(path, 2, f"columns are {names}, expected {expected}")
            return None
        if len(captions) != len(names):
            self.error(path, 1, f"{len(captions)} captions for {len(names)} columns")
        types = dict(schema)
        rows = []
        for number, line in enumerate(lines[2:], 3):
            if not line.strip():
                continue
            cells = line.split("\t")
            if len(cells) != len(names):
                self.error(path, number, f"{len(cells)} cells, expected {len(names)} (TAB-separated)")
                continue
            values = []
            for column, cell in zip(names, cells):
                values.append(self.cell(path, number, column, types[column], cell))
            rows.append((number, values))
        return Table(name, path, names, rows)

    def cell(self, path, line, column, kind, cell):
        if cell != cell.strip():
            self.error(path, line, f"{column}: blanks around {cell!r}")
        if unicodedata.normalize("NFC", cell) != cell:
            self.error(path, line, f"{column}: not in composed (NFC) form; fonts may draw it apart")
        if '"' in cell:
            self.error(path, line, f"{column}: double quotes change text cells when read; avoid them")
        if kind == "int":
            if not INT_RE.match(cell) or not INT32[0] <= int(cell) <= INT32[1]:
                self.error(path, line, f"{column}: {cell!r} is not a 32-bit integer")
                return 0
            return int(cell)
        if kind == "float":
            if not FLOAT_RE.match(cell):
                self.error(path, line, f"{column}: {cell!r} is not a number")
                return 0.0
            return float(cell)
        return cell

    # Table checks ---------------------------------------------------------------------------

    def unique(self, table, column, allow_zero=True):
        seen = {}
        for row in table.rows:
            line, value = row[0], table.col(row, column)
            if value in seen:
                self.error(table.path, line, f"{column} {value} repeats line {seen[value]}")
            seen.setdefault(value, line)
            if not allow_zero and value == 0:
                self.error(table.path, line, f"{column} 0 cannot be looked up by key")

    def outfit(self, table, keys):
        self.unique(table, "Model")
        base = OUTFIT_BASES.get(table.name)
        for index, row in enumerate(table.rows):
            line = row[0]
            rid, model = table.col(row, "Id"), table.col(row, "Model")
            lock, num = table.col(row, "UnlockType"), table.col(row, "UnlockNum")
            if base is not None and rid != base + index:
                self.error(table.path, line, f"Id {rid}: the carousel needs consecutive ids from {base}")
            if not model:
                self.error(table.path, line, "Model is empty")
            if table.name == "Road" and model.startswith("RoadLength"):
                self.error(table.path, line, "Model names starting RoadLength are the long variants")
            if lock not in (0, 1, 2, 3, 4, 5):
                self.error(table.path, line, f"UnlockType {lock} is not a LockType")
            parts = num.split("|")
            if not all(INT_RE.match(p) for p in parts):
                self.error(table.path, line, f"UnlockNum {num!r} is not a |-separated integer list")
            elif lock == LOCK_COIN and int(parts[0]) <= 0:
                self.error(table.path, line, "a Coin row needs a price above 0")
            elif lock == LOCK_ADV and int(parts[0]) < 1:
                self.error(table.path, line, "an Adv row needs at least one advertisement")
            name = table.col(row, "Name")
            if name and name not in keys:
                self.error(table.path, line, f"Name key {name!r} is not in Languages")
            if base is not None:
                if not name or not table.col(row, "Icon"):
                    self.error(table.path, line, "outfits need a Name key and an Icon")
                if table.col(row, "Level") < 0:
                    self.error(table.path, line, "Level is an index and cannot be negative")
        if base is not None and table.rows:
            if table.col(table.rows[0], "UnlockType") not in (LOCK_FREE, LOCK_INCLUDED):
                self.error(table.path, table.rows[0][0],
                           f"{base} is the default selection and must be Free or Included")

    def items(self, table):
        ids = {table.col(row, "Id") for row in table.rows}
        for row in table.rows:
            if table.col(row, "Id") < 5000:
                self.error(table.path, row[0], "item ids start at 5000")
        for code in range(8):
            if 5000 + code not in ids:
                self.error(table.path, 0, f"no record {5000 + code} for chart code {code}")

    def reward_day(self, table, actors, roads):
        if len(table.rows) < 10:
            self.error(table.path, 0, f"{len(table.rows)} rows; the daily cycle needs 10")
        self.unique(table, "Id", allow_zero=False)
        for index, row in enumerate(table.rows):
            rid, kind, value = (table.col(row, c) for c in ("Id", "Type", "Value"))
            if rid % 5 != index % 5:
                self.error(table.path, row[0], f"Id {rid} shows as day {rid % 5 + 1} in cell {index % 5 + 1}")
            if kind == 0:
                if value <= 0:
                    self.error(table.path, row[0], "coin rewards need an amount above 0")
            elif kind in (1, 2):
                outfits = actors if kind == 1 else roads
                if value not in outfits:
                    self.error(table.path, row[0], f"Value {value} is not a row of the {'Actor' if kind == 1 else 'Road'} table")
                elif outfits[value] != LOCK_ACTIVITY:
                    self.error(table.path, row[0], f"outfit {value} granted here should have UnlockType Activty")
            else:
                self.error(table.path, row[0], f"Type {kind} is not a RewardType")

    def task(self, table):
        self.unique(table, "Id", allow_zero=False)
        previous = 0
        for row in table.rows:
            kind, target = table.col(row, "TaskType"), table.col(row, "TaskValue")
            if kind not in (1, 2, 3):
                self.error(table.path, row[0], f"TaskType {kind}: only boxes 1-3 exist")
            if target <= previous:
                self.error(table.path, row[0], f"TaskValue {target} must rise above {previous}")
            previous = max(previous, target)

    def tips(self, table, keys):
        for index, row in enumerate(table.rows, 1):
            if table.col(row, "ID") != index:
                self.error(table.path, row[0], f"ID {table.col(row, 'ID')}: tip ids run 1..N in order")
            if table.col(row, "Tip") not in keys:
                self.error(table.path, row[0], f"Tip key {table.col(row, 'Tip')!r} is not in Languages")

    def song(self, table, reference):
        for column in ("SongId", "MP3"):
            self.unique(table, column)
        self.unique(table, "SortId", allow_zero=False)
        for row in table.rows:
            line = row[0]
            sid, mp3 = table.col(row, "SongId"), table.col(row, "MP3")
            lock, price = table.col(row, "UnlockType"), table.col(row, "UnlockNum")
            if not mp3 or not table.col(row, "Note") or not table.col(row, "Name"):
                self.error(table.path, line, "MP3, Note and Name must be set")
            if table.col(row, "Cover") != f"cover_{mp3}":
                self.error(table.path, line, f"Cover should be cover_{mp3}")
            if table.col(row, "DifficultyLevel") not in (0, 1, 2, 3):
                self.error(table.path, line, "DifficultyLevel runs 0-3")
            if table.col(row, "CornerLabe") not in (0, 1, 2) or table.col(row, "Recommend") not in (0, 1):
                self.error(table.path, line, "CornerLabe is 0-2 and Recommend 0 or 1")
            if lock not in (SONG_FREE, SONG_COIN, SONG_INCLUDED):
                self.error(table.path, line, f"UnlockType {lock}: songs are free (0), coins (1) or included (2)")
            if (lock == SONG_COIN) != (price > 0):
                self.error(table.path, line, "only coin songs carry a price, and they need one")
            if table.name == REVIEW_TABLE and lock == SONG_COIN:
                self.error(table.path, line, "the review table offers no paid songs")
            if table.col(row, "Speed") < 0:
                self.error(table.path, line, "Speed cannot be negative")
            if reference is not None and sid in reference:
                for column in ("MP3", "Note", "DifficultyLevel"):
                    if table.col(row, column) != reference[sid][column]:
                        self.error(table.path, line, f"song {sid}: {column} differs from SongData_Android")
        if table.rows:
            first = table.rows[0]
            if table.col(first, "UnlockType") != SONG_FREE:
                self.error(table.path, first[0], "the first song must be free")
            if table.col(first, "Speed") not in (0, GUIDE_SPEED):
                self.error(table.path, first[0], f"the first song runs after the guide and needs Speed {GUIDE_SPEED}")
        if reference is not None:
            ids = [table.col(row, "SongId") for row in table.rows]
            if sorted(ids) != sorted(reference) or (table.rows and ids[0] != next(iter(reference))):
                self.error(table.path, 0, "must list the songs of SongData_Android, with the same first song")

    def languages(self, table):
        keys = {}
        for index, row in enumerate(table.rows):
            line, cells = row
            for column, cell in zip(table.names, cells):
                if not cell:
                    self.error(table.path, line, f"{column} is empty; the reader drops empty cells and shifts the row")
            key = cells[0]
            if key in keys:
                self.error(table.path, line, f"key {key!r} repeats line {keys[key]}")
            keys.setdefault(key, line)
            if index == 0:
                for column, cell in zip(table.names[1:], cells[1:]):
                    if "_" in cell:
                        self.error(table.path, line, f"{column} display name may not hold _ (the language list splits on it)")
                continue
            wanted = sorted(PLACEHOLDER_RE.findall(cells[1]))
            for column, cell in zip(table.names[2:], cells[2:]):
                if sorted(PLACEHOLDER_RE.findall(cell)) != wanted:
                    self.error(table.path, line, f"{key}: {column} placeholders differ from English {wanted}")
        for key in CODE_KEYS:
            if key not in keys:
                self.error(table.path, 0, f"missing key {key!r} that the game looks up")
        return set(keys)

    def run(self, folder):
        tables = {}
        for path in sorted(folder.glob("*.tsv")):
            if path.stem not in SCHEMAS:
                self.error(path, 0, "unknown table")
                continue
            table = self.read(path)
            if table is not None:
                tables[path.stem] = table
        for name in SCHEMAS:
            if not (folder / f"{name}.tsv").exists():
                self.error(folder / f"{name}.tsv", 0, "table is missing")
        keys = self.languages(tables["Languages"]) if "Languages" in tables else set()
        all_ids = {}
        for name in ("Actor", "Road", "Scene", "Item"):
            if name in tables:
                table = tables[name]
                self.outfit(table, keys)
                for row in table.rows:
                    rid = table.col(row, "Id")
                    if rid in all_ids:
                        self.error(table.path, row[0], f"Id {rid} is already used in {all_ids[rid]}")
                    all_ids.setdefault(rid, name)
        if "Item" in tables:
            self.items(tables["Item"])

        def locks(name):
            table = tables.get(name)
            return {table.col(r, "Id"): table.col(r, "UnlockType") for r in table.rows} if table else {}

        if "RewardDay" in tables:
            self.reward_day(tables["RewardDay"], locks("Actor"), locks("Road"))
        if "Task" in tables:
            self.task(tables["Task"])
        if "Tips" in tables:
            self.tips(tables["Tips"], keys)
        reference = None
        if SONG_TABLES[0] in tables:
            base = tables[SONG_TABLES[0]]
            reference = {base.col(r, "SongId"): {c: base.col(r, c) for c in ("MP3", "Note", "DifficultyLevel")}
                         for r in base.rows}
        for name in SONG_TABLES:
            if name in tables:
                self.song(tables[name], reference if name != SONG_TABLES[0] else None)
        return tables, keys


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    load_schemas(sys.argv[1])
    folder = Path(sys.argv[2]) if len(sys.argv) > 2 else Path(__file__).resolve().parents[2] / "assets" / "tables"
    lint = Lint()
    tables, keys = lint.run(folder)
    for message in lint.errors:
        print(message)
    if lint.errors:
        print(f"tablelint: {len(lint.errors)} problem(s)")
        return 1
    counts = ", ".join(f"{name} {len(t.rows)}" for name, t in sorted(tables.items()))
    print(f"tablelint: {len(tables)} tables clean ({counts}; {len(keys)} language keys)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
