"""How a panel of each model starts in a new installation of its family's newest firmware line:
the panel type code its version page reports, its main controller firmware, the repeaters and
MFI boards on its bus and its two display languages. --new-panel starts the simulated panel so,
and a console's new installation of that model then passes the panel check and the whole read.

A second-family panel has four repeaters and four MFI boards; a first-family panel of a new
installation is the network's master, which has eight repeaters and four MFI boards.
"""

import collections

FIRST_FAMILY_MAIN_VERSION = (2, 5, 1)
SECOND_FAMILY_MAIN_VERSION = (1, 14, 2)

NewPanel = collections.namedtuple("NewPanel", "family type_code main_version repeaters mfis languages")

VARIANTS = {
    "QV736-E": NewPanel(2, 4, SECOND_FAMILY_MAIN_VERSION, 4, 4, "Italiano,English"),
    "QV736-G": NewPanel(2, 4, SECOND_FAMILY_MAIN_VERSION, 4, 4, "Italiano,English"),
    "QV736-NE": NewPanel(2, 5, SECOND_FAMILY_MAIN_VERSION, 4, 4, "English,Espanol"),
    "QV763": NewPanel(1, 3, FIRST_FAMILY_MAIN_VERSION, 8, 4, "Italiano,English"),
    "QV783": NewPanel(1, 1, FIRST_FAMILY_MAIN_VERSION, 8, 4, "Italiano,English"),
}


def defaults(variant):
    """The simulated panel's option defaults for a new panel of the variant."""
    return dict(VARIANTS[variant]._asdict(), active_language=0)
