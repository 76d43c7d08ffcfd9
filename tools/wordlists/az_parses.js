// Prints the az morphology readings of each word read from stdin (one a line) as one JSON line each:
// [word, [[tag, normal form, score, parser], ...]], most likely reading first.
"use strict";
const path = require("path");
const readline = require("readline");
const Az = require(path.join(__dirname, "node_modules", "az"));

Az.Morph.init(path.join(__dirname, "node_modules", "az", "dicts"), (error) => {
  if (error) {
    console.error(`az: cannot load its dictionaries: ${error}`);
    process.exit(1);
  }
  const lines = readline.createInterface({ input: process.stdin });
  const out = [];
  lines.on("line", (word) => {
    if (!word) return;
    const readings = Az.Morph(word, { typos: 0, stutter: 0 }).map((p) => [
      p.tag.toString(), p.normalize().word, Number(p.score.toFixed(6)), p.parser]);
    out.push(JSON.stringify([word, readings]));
  });
  lines.on("close", () => process.stdout.write(out.join("\n") + "\n"));
});
