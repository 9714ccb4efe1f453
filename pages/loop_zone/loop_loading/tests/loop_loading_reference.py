# Reference of the loop loading texts, written from the formulas alone. Prints one line per
# case: the inputs, then the texts, all separated by "|".
import itertools
from decimal import ROUND_HALF_UP, Decimal


def nint(x):
    return round(x)  # halves to the even neighbour


def div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q  # truncates toward zero


def fixed(x, decimals):
    # Fixed notation of the exact binary value, halves away from zero.
    step = Decimal(1).scaleb(-decimals)
    return str(Decimal(x).quantize(step, rounding=ROUND_HALF_UP))


def words(pct, warn, over, over_word):
    text = f"{pct}%"
    if warn:
        text += " Warning"
    if over:
        text += ": " + over_word
    return text


def bar(pct):
    return str(min(max(pct, 0), 100))


def case(P, AC, S, A, p, W, other, MAXW, MaxI):
    PL, ACL, SL = P + 10, AC * 2, S + 20
    DL = (A * p / 100 + (100 - p) * S / 100) + 30
    D = (100 - p) * S / 100 + p * A / 100
    WL = other + W
    C = div(MAXW - WL, 10) + 250
    out = []
    s_pct = nint(S * 100 / MaxI)
    out += [fixed(S, 2) + " mA @ 40V", bar(s_pct), words(s_pct, S * 100 / MaxI > 75, S > MaxI, "Overload")]
    d_pct = div(nint(D * 100), MaxI)
    out += [f"Drain in Alarm ({p}%): ", fixed(D, 2) + " mA @ 40V", bar(d_pct),
            words(d_pct, D * 100 / MaxI > 75, D > MaxI, "Overload")]
    c = div(nint(AC * 100), C) if C > 0 else 100
    out += [fixed(AC, 1) + " AC Units", bar(c), words(c, C <= 0 or c > 75, C <= 0 or c > 100, "Overload")]
    if S > MaxI or D > MaxI or C <= 0 or c > 100 or P > 512:
        out.append("79")
    elif D <= 0.75 * MaxI and S <= 0.75 * MaxI and c <= 75 and P <= 384:
        out.append("42")
    else:
        out.append("40")
    w = nint(W * 100 / MAXW)
    out += [bar(w), words(w, W * 100 / MAXW > 75, W * 100 / MAXW > 100, "Oversized")]
    R = min(13 / ((D + 1) / 1000) / ((W + 0.1) * 2 / 1000), 999.99)
    out += [f"Max. Wire Res. ({p}%):", fixed(R, 2) + " \u03a9/Km"]
    a = nint(PL * 100 / 512)
    out += [f"{PL}/512", bar(a), words(a, a >= 75, a >= 100, "EN54")]
    for value in (SL, DL):
        pct = nint(value * 100 / MaxI)
        out += [fixed(value, 2) + " mA @ 40V", bar(pct), words(pct, pct >= 75, pct >= 100, "Overload")]
    wl = nint(WL * 100 / MAXW)
    out += [fixed(WL, 0) + " m", bar(wl), words(wl, wl >= 75, wl >= 100, "Oversized")]
    cl = div(nint(ACL * 100), C) if C > 0 else 100
    out += [fixed(ACL, 1) + " AC Units", bar(cl), words(cl, C <= 0 or cl >= 75, C <= 0 or cl >= 100, "Overload")]
    if DL > MaxI or PL > 512 or wl > 100 or C <= 0 or cl > 100:
        out.append("79")
    elif DL <= 0.75 * MaxI and PL <= 384 and wl <= 74 and cl <= 75:
        out.append("44")
    else:
        out.append("40")
    return [P, AC, S, A, p, W, other, MAXW, MaxI, DL] + out


grid = itertools.product(
    [0, 385, 513],                # activation points
    [0, 187.5, 400.25],           # AC units
    [0, 150, 160.5, 300.125],     # stand-by current
    [0, 233.3, 500],              # alarm current
    [0, 37, 50, 100],             # alarm percentage
    [0, 1500, 2000, 2600],        # wire length
    [0, 4000],                    # other loops' length
    [2000, 1500],                 # maximum wire length
    [200, 400],                   # maximum logic-loop current
)
for values in grid:
    print("|".join(str(v) for v in case(*values)))
