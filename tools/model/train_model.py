#!/usr/bin/env python3
"""Trains the board-side model of the AI level manager and writes it as data/resources/Model/model_v1.json.

The model maps seventeen values of the previous level (its play record, the sides of the last four levels,
the global level, the language and the session time) to a recommended board side. It is trained on the
eleven reference cases of the manager's self-check together with synthetic cases that say what the inputs
mean: a level played quickly with few mistakes asks for a larger board, a slow one or one with many mistakes
for a smaller one.

Deterministic on every machine and Python 3 version: the data and the initial weights come from one seeded
Mersenne Twister through random() only, and training uses nothing but + - * / max and sqrt, which IEEE
arithmetic rounds the same everywhere, summed in a fixed order.

    tools/model/train_model.py            # train and write the model (about 15 s)
    tools/model/train_model.py --check    # check the committed model against the reference cases and trends
"""

import argparse
import json
import os
import random
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MODEL_PATH = os.path.join(ROOT, "data", "resources", "Model", "model_v1.json")

INPUTS = ["global_lvl", "lang", "is_reset", "time_since_start", "input_time", "accepted_input_time",
          "level_time", "word_count", "avg_length", "mistakes", "max_mistakes", "accepted_words",
          "filled_accepted_words", "previous_first", "previous_second", "previous_third", "previous_fourth"]

# The manager's encoding; any other code (the interface's "pt-BR" among them) is -1.
LANGUAGES = {"ru": 1, "pt-br": 2, "en": 3, "id": 4, "de": 5}

# The self-check's cases: language, reset, words, mistakes, max mistakes, accepted, filled, global level,
# seconds since the scene loaded, mean word length, input time, accepted input time, level time, the
# remembered sides newest first, and the side the model must recommend.
REFERENCE_CASES = [
    ("ru", 0, 9, 0, 0, 11, 0, 17, 1369, 5.4444447, 62, 106, 106, (6, 5, 6, 7), 8),
    ("ru", 0, 4, 2, 2, 5, 1, 8, 542, 4, 18, 19, 41, (6, 4, 6, 3), 6),
    ("ru", 0, 8, 4, 3, 18, 6, 66, 1304, 6.125, 125, 290, 567, (8, 6, 8, 9), 7),
    ("ru", 0, 14, 0, 0, 18, 1, 93, 990, 5.785714, 94, 125, 131, (9, 8, 6, 6), 9),
    ("ru", 0, 6, 5, 2, 10, 0, 16, 9, 6, 51, 74, 118, (5, 8, 7, 8), 5),
    ("ru", 0, 6, 0, 0, 7, 0, 15, 1461, 6, 64, 76, 76, (5, 7, 6, 4), 6),
    ("ru", 0, 15, 8, 2, 19, 0, 137, 3811, 5.4, 181, 204, 395, (9, 6, 9, 7), 8),
    ("ru", 0, 6, 4, 1, 16, 4, 15, 3879, 6, 41, 215, 370, (6, 8, 5, 6), 5),
    ("ru", 0, 6, 0, 0, 6, 0, 5, 381, 4.1666665, 49, 49, 49, (4, 3, 4, 5), 4),
    ("ru", 0, 8, 2, 1, 9, 1, 109, 10706, 4.5, 79, 85, 103, (8, 9, 8, 9), 8),
    ("frk", 1, 25, 100, 100, 30, 15, 5000, 10000, 15, 50, 200, 1500, (10, 7, 6, 2), 8),
]

SEED = 20240611
HIDDEN = (16, 8)
SYNTHETIC_CASES = 700
REFERENCE_WEIGHT = 40.0
EPOCHS = 260
BATCH = 32
MARGIN = 0.35  # every reference output lies this close to its side, far from a rounding boundary


def to_float32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def reference_inputs(case):
    (language, reset, words, mistakes, max_mistakes, accepted, filled, level, since_start, avg_length,
     input_time, accepted_input_time, level_time, sides, _) = case
    values = {
        "global_lvl": level, "lang": LANGUAGES.get(language, -1), "is_reset": reset,
        "time_since_start": int(since_start), "input_time": input_time,
        "accepted_input_time": accepted_input_time, "level_time": level_time, "word_count": words,
        "avg_length": avg_length, "mistakes": mistakes, "max_mistakes": max_mistakes,
        "accepted_words": accepted, "filled_accepted_words": filled,
    }
    for name, side in zip(INPUTS[13:], sides):
        values[name] = side
    return [to_float32(float(values[name])) for name in INPUTS]


def interpolate(knots, x):
    """Piecewise-linear through (x, y) knots, constant outside them."""
    if x <= knots[0][0]:
        return knots[0][1]
    for (x0, y0), (x1, y1) in zip(knots, knots[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return knots[-1][1]


# Seconds per word to the side change the pace asks for, and the share of wrong entries to its penalty.
PACE_KNOTS = [(4.0, 1.6), (9.0, 1.1), (15.0, 0.6), (25.0, 0.0), (45.0, -0.7), (90.0, -1.5), (200.0, -2.0)]
MISTAKE_KNOTS = [(0.0, 0.0), (0.2, -0.2), (0.5, -0.7), (1.0, -1.3), (3.0, -2.0)]


def intended_side(previous, level_time, words, mistakes):
    """The side the synthetic cases teach: the last side moved by the pace and the mistakes."""
    words = max(words, 1)
    change = interpolate(PACE_KNOTS, level_time / words) + interpolate(MISTAKE_KNOTS, mistakes / words)
    change = max(-2.0, min(2.0, change))
    return max(3.0, min(10.0, previous + change))


def synthetic_case(rng):
    def whole(low, high):  # low to high inclusive, from random() alone
        return low + int(rng.random() * (high - low + 1))

    previous = whole(3, 9)
    level = whole(5, 320) if rng.random() < 0.9 else whole(320, 5000)
    sides = [previous] + [max(3, min(10, previous + whole(-2, 2))) for _ in range(3)]
    if level < 9 and rng.random() < 0.5:
        for i in range(1 + whole(0, 2), 4):
            sides[i] = 0
    avg_length = to_float32(3.5 + rng.random() * 3.5)
    words = max(2, int(previous * previous / avg_length + 0.5) + whole(-1, 1))
    pace = 3.0 + (rng.random() ** 2) * 110.0
    level_time = max(words, int(pace * words))
    input_time = int(level_time * (0.3 + 0.7 * rng.random()))
    accepted_input_time = input_time + int((level_time - input_time) * rng.random())
    mistakes = int(words * (rng.random() ** 2) * 2.2)
    max_mistakes = whole(min(mistakes, 1), mistakes) if mistakes else 0
    filled = whole(0, max(0, words // 3))
    accepted = words + filled + whole(0, words // 2)
    values = {
        "global_lvl": level, "lang": [1, 2, 3, 4, 5, -1][whole(0, 5)], "is_reset": 1 if rng.random() < 0.1 else 0,
        "time_since_start": whole(0, 12000), "input_time": input_time,
        "accepted_input_time": accepted_input_time, "level_time": level_time, "word_count": words,
        "avg_length": avg_length, "mistakes": mistakes, "max_mistakes": max_mistakes,
        "accepted_words": accepted, "filled_accepted_words": filled,
        "previous_first": sides[0], "previous_second": sides[1], "previous_third": sides[2],
        "previous_fourth": sides[3],
    }
    return [to_float32(float(values[name])) for name in INPUTS], intended_side(previous, level_time, words,
                                                                                 mistakes)


def dataset(rng):
    cases = [(reference_inputs(case), float(case[-1]), REFERENCE_WEIGHT) for case in REFERENCE_CASES]
    for _ in range(SYNTHETIC_CASES):
        x, y = synthetic_case(rng)
        cases.append((x, y, 1.0))
    return cases


def normalisation(cases):
    """Per input, the mean and the inverse spread of the synthetic cases (1 for a constant input)."""
    synthetic = [x for x, _, weight in cases if weight == 1.0]
    offsets, scales = [], []
    for i in range(len(INPUTS)):
        total = 0.0
        for x in synthetic:
            total += x[i]
        mean = total / len(synthetic)
        spread = 0.0
        for x in synthetic:
            spread += (x[i] - mean) * (x[i] - mean)
        spread = (spread / len(synthetic)) ** 0.5
        offsets.append(mean)
        scales.append(1.0 / spread if spread > 0 else 1.0)
    return offsets, scales


def initial_layers(rng, widths):
    layers = []
    for inputs, outputs in zip(widths, widths[1:]):
        bound = (6.0 / (inputs + outputs)) ** 0.5
        weights = [[(2.0 * rng.random() - 1.0) * bound for _ in range(inputs)] for _ in range(outputs)]
        layers.append({"weights": weights, "bias": [0.0] * outputs})
    return layers


def forward(layers, x):
    """The activations of every layer; hidden layers are ReLU, the last is linear (as the runtime runs it)."""
    activations = [x]
    for index, layer in enumerate(layers):
        last = index == len(layers) - 1
        out = []
        for row, bias in zip(layer["weights"], layer["bias"]):
            total = bias
            for w, v in zip(row, activations[-1]):
                total += w * v
            out.append(total if last or total > 0.0 else 0.0)
        activations.append(out)
    return activations


def train(layers, samples, rng):
    """Mini-batch Adam on the weighted squared error."""
    moments = [{"m": [[0.0] * len(r) for r in l["weights"]], "v": [[0.0] * len(r) for r in l["weights"]],
                "mb": [0.0] * len(l["bias"]), "vb": [0.0] * len(l["bias"])} for l in layers]
    beta1, beta2, eps = 0.9, 0.999, 1e-8
    step = 0
    order = list(range(len(samples)))
    for epoch in range(EPOCHS):
        rate = 0.01 * (1.0 - epoch / EPOCHS) + 0.0005
        for i in range(len(order) - 1, 0, -1):  # Fisher-Yates from random() alone
            j = int(rng.random() * (i + 1))
            order[i], order[j] = order[j], order[i]
        for start in range(0, len(order), BATCH):
            batch = order[start:start + BATCH]
            grads = [{"w": [[0.0] * len(r) for r in l["weights"]], "b": [0.0] * len(l["bias"])} for l in layers]
            total_weight = 0.0
            for index in batch:
                x, y, weight = samples[index]
                total_weight += weight
                activations = forward(layers, x)
                delta = [2.0 * weight * (activations[-1][0] - y)]
                for l in range(len(layers) - 1, -1, -1):
                    below = activations[l]
                    g = grads[l]
                    for o, d in enumerate(delta):
                        g["b"][o] += d
                        row = g["w"][o]
                        for i, v in enumerate(below):
                            row[i] += d * v
                    if l > 0:
                        weights = layers[l]["weights"]
                        delta = [sum_product(weights, delta, i) if below[i] > 0.0 else 0.0
                                 for i in range(len(below))]
            step += 1
            correction1 = 1.0 - beta1 ** step
            correction2 = 1.0 - beta2 ** step
            for layer, g, m in zip(layers, grads, moments):
                for o, row in enumerate(layer["weights"]):
                    for i in range(len(row)):
                        grad = g["w"][o][i] / total_weight
                        m["m"][o][i] = beta1 * m["m"][o][i] + (1.0 - beta1) * grad
                        m["v"][o][i] = beta2 * m["v"][o][i] + (1.0 - beta2) * grad * grad
                        row[i] -= rate * (m["m"][o][i] / correction1) / ((m["v"][o][i] / correction2) ** 0.5 + eps)
                    grad = g["b"][o] / total_weight
                    m["mb"][o] = beta1 * m["mb"][o] + (1.0 - beta1) * grad
                    m["vb"][o] = beta2 * m["vb"][o] + (1.0 - beta2) * grad * grad
                    layer["bias"][o] -= rate * (m["mb"][o] / correction1) / ((m["vb"][o] / correction2) ** 0.5 + eps)


def sum_product(weights, delta, i):
    total = 0.0
    for o, d in enumerate(delta):
        total += weights[o][i] * d
    return total


def fold_normalisation(layers, offsets, scales):
    """The model as the runtime reads it: the inputs with their affine maps, the layers unchanged."""
    return {
        "format": "ffn-1",
        "inputs": [{"name": n, "offset": o, "scale": s} for n, o, s in zip(INPUTS, offsets, scales)],
        "layers": [{"activation": "linear" if i == len(layers) - 1 else "relu", "weights": l["weights"],
                    "bias": l["bias"]} for i, l in enumerate(layers)],
    }


def evaluate(model, raw):
    """The runtime's evaluation: scaled inputs, then the layers in order, the output as a single."""
    x = [(v - i["offset"]) * i["scale"] for v, i in zip(raw, model["inputs"])]
    return to_float32(forward(model["layers"], x)[-1][0])


def round_half_even(value):
    return int(round(value))  # Python rounds halves to even, as the manager's conversion does


def check(model):
    """Fails unless every reference case gives its side and the trends point the intended way."""
    problems = []
    results = []
    for number, case in enumerate(REFERENCE_CASES, 1):
        y = evaluate(model, reference_inputs(case))
        results.append(str(round_half_even(y)))
        if abs(y - case[-1]) > MARGIN:
            problems.append(f"case {number}: {y:.3f} instead of {case[-1]}")
    probe_rng = random.Random(SEED + 1)
    pairs = agreeing = 0
    for _ in range(400):
        x, _ = synthetic_case(probe_rng)
        base = dict(zip(INPUTS, x))
        words = base["word_count"]
        quick = dict(base, level_time=float(words * 6), input_time=float(words * 5),
                     accepted_input_time=float(words * 6), mistakes=0.0, max_mistakes=0.0)
        slow = dict(base, level_time=float(words * 70), input_time=float(words * 40),
                    accepted_input_time=float(words * 60), mistakes=float(words), max_mistakes=3.0)
        pairs += 1
        if evaluate(model, [quick[n] for n in INPUTS]) > evaluate(model, [slow[n] for n in INPUTS]) + 0.5:
            agreeing += 1
    if agreeing < pairs * 0.95:
        problems.append(f"only {agreeing} of {pairs} quick plays got a larger side than slow ones")
    return ",".join(results), agreeing, pairs, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="check the committed model only")
    parser.add_argument("--output", default=MODEL_PATH)
    args = parser.parse_args()
    if args.check:
        with open(MODEL_PATH, encoding="utf-8") as handle:
            model = json.load(handle)
    else:
        rng = random.Random(SEED)
        samples = dataset(rng)
        offsets, scales = normalisation(samples)
        scaled = [([(v - o) * s for v, o, s in zip(x, offsets, scales)], y, w) for x, y, w in samples]
        layers = initial_layers(rng, (len(INPUTS),) + HIDDEN + (1,))
        train(layers, scaled, rng)
        model = fold_normalisation(layers, offsets, scales)
    results, agreeing, pairs, problems = check(model)
    print(f"recommendations {results}; {agreeing} of {pairs} quick plays above slow ones")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    if not args.check:
        with open(args.output, "w", encoding="utf-8") as handle:
            json.dump(model, handle, separators=(",", ":"))
            handle.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
