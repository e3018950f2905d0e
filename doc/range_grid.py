"""Draws the 13 x 13 grid of starting hands as a heat map: each kind's equity, on a flop of
Jh 7c 2d, against a player holding queens. Usage: python3 doc/range_grid.py OUT.png"""
import sys

import matplotlib

matplotlib.use("Agg")  # no display needed
import matplotlib.pyplot as plt  # noqa: E402

import holdem  # noqa: E402

result = holdem.equity(["random", "QQ"], board="Jh 7c 2d", hand_equities=True)
cells = holdem.grid(result, player=0)  # NaN where no hand of the kind can be dealt
labels = holdem.grid_labels()

figure, axes = plt.subplots(figsize=(7.5, 7), dpi=100)
image = axes.imshow(cells, cmap="viridis", vmin=0, vmax=1)
for row in range(13):
    for column in range(13):
        value = cells[row, column]
        text = labels[row, column] + ("" if value != value else f"\n{value:.2f}")
        axes.text(column, row, text, ha="center", va="center", fontsize=6.5,
                  color="black" if value > 0.6 else "white")
axes.set_xticks([])
axes.set_yticks([])
axes.set_title("Equity of each starting hand against QQ on Jh 7c 2d")
figure.colorbar(image, ax=axes, fraction=0.046, pad=0.04)
figure.tight_layout()
# No date or software version in the file, so that the same code draws the same bytes.
figure.savefig(sys.argv[1], metadata={"Software": None})
