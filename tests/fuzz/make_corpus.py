#!/usr/bin/env python3
"""Writes a small seed corpus for the play fuzzer: a few readable games."""
import os
import random
import sys


def game(seed, length):
    rng = random.Random(seed)
    out = bytearray()
    for _ in range(length):
        op = rng.choice([0, 0, 1, 4, 5, 6, 7, 2])
        out.append(op)
        out.extend(rng.randbytes(6))
    return bytes(out)


def main():
    target = sys.argv[1]
    os.makedirs(target, exist_ok=True)
    for i in range(16):
        with open(os.path.join(target, f"game-{i:02}"), "wb") as f:
            f.write(game(i, 40 + 30 * i))
    # The fixed-order deal with every menu command once.
    with open(os.path.join(target, "menus"), "wb") as f:
        f.write(bytes(b for i in range(17) for b in (6, i)))


if __name__ == "__main__":
    main()
