"""Colour themes. The menus use one palette; each song cover and outfit brings its own few
colours, listed beside its recipe."""

# Menus: deep violet ground, the tab lilac, white text, and the difficulty colours of the
# song list (easy green, normal blue, hard pink) plus a red for the insane level.
UI = {
    "ink": "#1d1240",
    "ground": "#2b1d63",
    "ground_hi": "#3f2d8a",
    "lilac": "#978bff",
    "lilac_hi": "#c4bcff",
    "white": "#ffffff",
    "shadow": "#0d0826",
    "gold": "#ffc93c",
    "gold_hi": "#fff0a8",
    "gold_lo": "#d98a0b",
    "gold_rim": "#a85d05",
    "pink": "#ff77ea",
    "pink_lo": "#c93fb8",
    "blue": "#54c9ff",
    "blue_lo": "#2a86d6",
    "green": "#59d776",
    "green_lo": "#27a048",
    "red": "#ff5a6e",
    "red_lo": "#c42a48",
    "orange": "#ff9a3c",
    "grey": "#8d89a6",
    "grey_lo": "#5d5977",
}

# Difficulty 0..3 and outfit grade 0..3 share the same ladder of colours.
LADDER = [
    (UI["green"], UI["green_lo"]),
    (UI["blue"], UI["blue_lo"]),
    (UI["pink"], UI["pink_lo"]),
    (UI["red"], UI["red_lo"]),
]

GRADE = [
    ("#8fa3c8", "#56698f"),  # common: slate
    ("#54c9ff", "#2a6fd6"),  # rare: blue
    ("#c17dff", "#7a35d6"),  # epic: violet
    ("#ffc93c", "#d9730b"),  # legendary: gold
]
