#!/usr/bin/env python3
"""The battery sizing of the design, in exact fractions, for checking the console's figures.

battery_formulas.py need HOURS MINUTES S_MA A_MA        -> need in Ah (2 decimals) and the locked capacity
battery_formulas.py hours CAPACITY MINUTES S_MA A_MA    -> standby hours under "Lock StandBy hours"
battery_formulas.py device PERCENT STBY_MA ALARM_MA LED COUNT -> standby and alarm sums of a device row (mA)
battery_formulas.py leds LED_DEVICES PERCENT ON_SOUNDERS -> device LEDs supposed lit
battery_formulas.py base PERCENT STBY_MA ALARM_MA COUNT -> standby and alarm sums of a functional-base row (mA)
battery_formulas.py remote PERCENT LED_MA COUNT          -> alarm sum of the remote-LED row (mA)
battery_formulas.py sum MA...                            -> the currents added without the loop factor (mA)
"""
import math
import sys
from fractions import Fraction as F

K = F(8333, 4840)
LED_CURRENT = F("3.47")


def two_decimals(value):
    return f"{float(round(value, 2)):.2f}"


def need(hours, minutes, standby, alarm):
    return (hours * standby + F(minutes, 60) * alarm / F("1.2")) / 1000 * F("1.2")


def main(command, *args):
    if command == "need":
        hours, minutes, standby, alarm = int(args[0]), int(args[1]), F(args[2]), F(args[3])
        n = need(hours, minutes, standby, alarm)
        print(two_decimals(n), min(max(math.floor(n) + 1, 0), 38))
    elif command == "hours":
        capacity, minutes, standby, alarm = int(args[0]), int(args[1]), F(args[2]), F(args[3])
        hours = 144
        n = need(hours, minutes, standby, alarm)
        while capacity < n and hours > 0:
            hours -= 1
            n = need(hours, minutes, standby, alarm)
            if n < 2:
                break
        print(hours)
    elif command == "device":
        p, stby, alarm, led, count = F(args[0]), F(args[1]), F(args[2]), args[3] == "1", int(args[4])
        share = (alarm - LED_CURRENT) if led else alarm
        one_alarm = p / 100 * share + (100 - p) / 100 * stby
        print(two_decimals(count * stby * K), two_decimals(count * one_alarm * K))
    elif command == "leds":
        c, p, d = int(args[0]), F(args[1]), int(args[2])
        print(min(math.ceil(c * F(1, 10) * p / 100) + d, c))
    elif command == "base":
        p, stby, alarm, count = F(args[0]), F(args[1]), F(args[2]), int(args[3])
        one_alarm = p / 100 * alarm + (100 - p) / 100 * stby
        print(two_decimals(count * stby * K), two_decimals(count * one_alarm * K))
    elif command == "remote":
        p, current, count = F(args[0]), F(args[1]), int(args[2])
        print(two_decimals(count * current * p / 100 * K))
    elif command == "sum":
        print(two_decimals(sum((F(a) for a in args), F(0))))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(*sys.argv[1:])
