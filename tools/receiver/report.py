#!/usr/bin/env python3
"""Counts analytics events per name and per day (UTC) in JSON-lines files: the receiver's
<service>.jsonl files, or the game's own analytics-<service>.jsonl when it has no collector.

    tools/receiver/report.py FOLDER_OR_FILE...
"""
import collections
import datetime
import json
import pathlib
import sys


def files(arguments):
    for argument in arguments:
        path = pathlib.Path(argument)
        if path.is_dir():
            yield from sorted(path.glob("*.jsonl"))
        else:
            yield path


def main(arguments):
    if not arguments:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    counts = collections.Counter()
    unreadable = 0
    for path in files(arguments):
        service = path.stem.removeprefix("analytics-")
        with open(path, encoding="utf-8") as lines:
            for line in lines:
                try:
                    event = json.loads(line)
                    stamp = int(event.get("timeUnixNano", 0)) / 1e9
                    day = datetime.datetime.fromtimestamp(stamp, datetime.timezone.utc).date()
                    counts[(day.isoformat(), service, str(event["name"]))] += 1
                except (ValueError, KeyError, TypeError, OverflowError):
                    unreadable += 1
    print(f"{'day':<10}  {'service':<11}  {'event':<32}  {'count':>7}")
    for (day, service, name), count in sorted(counts.items()):
        print(f"{day:<10}  {service:<11}  {name:<32}  {count:>7}")
    print(f"{'total':<10}  {'':<11}  {'':<32}  {sum(counts.values()):>7}")
    if unreadable:
        print(f"{unreadable} unreadable lines skipped", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
