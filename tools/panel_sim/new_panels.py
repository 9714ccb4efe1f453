"""How a panel of each second-family variant starts in a new installation of the newest
firmware line (1.14): the panel type code its version page reports, four repeaters and four MFI
boards on its bus and its two display languages. --new-panel starts the simulated panel so, and
a console's new installation of that variant then passes the panel check and the whole read.
"""

NEWEST_MAIN_VERSION = (1, 14, 2)

# Variant: (panel type code, display language names)
VARIANTS = {
    "QV736-E": (4, "Italiano,English"),
    "QV736-G": (4, "Italiano,English"),
    "QV736-NE": (5, "English,Espanol"),
}


def defaults(variant):
    """The simulated panel's option defaults for a new panel of the variant."""
    type_code, languages = VARIANTS[variant]
    return {"family": 2, "type_code": type_code, "main_version": NEWEST_MAIN_VERSION,
            "repeaters": 4, "mfis": 4, "languages": languages, "active_language": 0}
