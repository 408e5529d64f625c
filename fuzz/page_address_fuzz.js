// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page's address (web/share.js) on fragments made by mutating valid
// ones: never a throw; a fragment is taken exactly when each of the six keys
// stands once with a value in its range, the aim, or the source with the
// hours, at most once in theirs, and nothing else does (an oracle of
// its own, written from the address's rules, not from the parser); a taken
// one makes the script of its state, and the state's fragment is the one
// read, up to the order of its keys and the form of its numbers.
//   node fuzz/page_address_fuzz.js [RUNS] [SEED]     (prints runs a second)
const fs = require('fs');
const path = require('path');
const vm = require('vm');

function loadFragment() {
  const window = { LampeDom: { element: () => ({}), download: () => {} } };
  vm.runInNewContext(fs.readFileSync(path.join(__dirname, '..', 'web', 'share.js'), 'utf8'), { window });
  return window.LampeFragment;
}

// A small deterministic generator (mulberry32), so that a failure repeats.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { next, below: (n) => Math.floor(next() * n), pick: (list) => list[Math.floor(next() * list.length)] };
}

const KEYS = ['angle', 'distance', 'scale', 'power', 'efficacy', 'cone'];
const OPTIONAL = ['aim', 'source', 'hours'];
const PIECES = ['0', '1', '7', '8', '9', '50', '180', '181', '006', '-1', '+2', '.5', '5.', '1e3', '1E-2', '2.5e+1',
  '', ' ', '%20', '&', '=', '#', '<b>', '"', 'é', '0x10', 'NaN', 'Infinity', '60', '90', '1..2', '1e', 'e5'];

// The address's rules, written again from what they say.
function accepted(fragment) {
  if (fragment.length > 200) return false;
  const values = {};
  for (const pair of fragment.split('&')) {
    const at = pair.indexOf('=');
    if (at < 0) return false;
    const key = pair.slice(0, at);
    if (!(KEYS.includes(key) || OPTIONAL.includes(key)) || key in values) return false;
    values[key] = pair.slice(at + 1);
  }
  if (KEYS.some((key) => !(key in values))) return false;
  const whole = (text, low, high) => /^[0-9]{1,3}$/.test(text) && +text >= low && +text <= high;
  const number = (text) => /^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$/.test(text);
  const within = (text, low, high) => number(text) && +text >= low && +text <= high;
  const lights = ['sun', 'fluorescent', 'hps', 'mh', 'cmh4200', 'cmh3100'];
  const aim = !('aim' in values) || within(values.aim, 0, 89);
  const light = ('source' in values) === ('hours' in values) && (!('source' in values) ||
    ((lights.includes(values.source) || (number(values.source) && +values.source > 0)) &&
     within(values.hours, 0, 24) && +values.hours > 0));
  return whole(values.angle, 7, 180) && whole(values.distance, 0, 8) && /^[01]$/.test(values.scale) &&
    /^[01]$/.test(values.cone) && number(values.power) && number(values.efficacy) && aim && light;
}

function mutate(random) {
  const pairs = KEYS.map((key) => [key, random.pick(PIECES)]);
  if (random.below(2)) {  // mostly valid values, so that the accepted side is explored
    pairs[0][1] = String(7 + random.below(174));
    pairs[1][1] = String(random.below(9));
    pairs[2][1] = String(random.below(2));
    pairs[3][1] = random.pick(['60', '0.3', '1e2', '.5', '-4']);
    pairs[4][1] = random.pick(['90', '26.666666', '1E1']);
    pairs[5][1] = String(random.below(2));
  }
  if (random.below(3) === 0) pairs.push(['aim', random.pick(['35', '0', '89', '89.5', '12.25', '-1', ...PIECES])]);
  if (random.below(3) === 0) {
    pairs.push(['source', random.pick(['sun', 'hps', 'cmh3100', 'moon', '0.021', '0', ...PIECES])]);
    if (random.below(4) !== 0) pairs.push(['hours', random.pick(['16', '24', '24.5', '0', '0.5', ...PIECES])]);
  }
  for (let i = random.below(4); i > 0; --i) {
    const at = random.below(pairs.length);
    switch (random.below(5)) {
      case 0: pairs.splice(at, 1); break;                                  // a key missing
      case 1: pairs.push([random.pick(KEYS.concat(OPTIONAL)), random.pick(PIECES)]); break; // one twice
      case 2: pairs[at][0] = random.pick(['Angle', 'angle ', 'x', '']); break;
      case 3: pairs[at][1] += random.pick(PIECES); break;
      default: pairs.sort(() => random.next() - 0.5);                      // another order
    }
  }
  let fragment = pairs.map(([key, value]) => key + '=' + value).join('&');
  if (random.below(20) === 0) fragment += '&'.repeat(random.below(3)) + 'x'.repeat(random.below(300));
  if (random.below(20) === 0) fragment = fragment.replace(/power=[^&]*/, 'power=1' + '0'.repeat(130 + random.below(40)));
  return fragment;
}

function main() {
  const runs = Number(process.argv[2] || 200000);
  const random = generator(Number(process.argv[3] || 1));
  const { parse, scriptOf, fragmentOf } = loadFragment();
  let taken = 0;
  const start = process.hrtime.bigint();
  for (let run = 0; run < runs; ++run) {
    const fragment = mutate(random);
    const state = parse(fragment);
    if ((state !== null) !== accepted(fragment)) throw new Error(`'${fragment}' ${state ? 'taken' : 'refused'}`);
    if (state === null) continue;
    ++taken;
    const script = scriptOf(state, ',');
    const lines = script.trimEnd().split('\n');
    if (lines[0] !== 'type Edit5 ' + state.power.replace('.', ',') || !lines.includes('angle ' + state.angle) ||
        lines[lines.length - 1] !== 'enter Edit5' || lines.includes('click') !== (state.scale === '1')) {
      throw new Error(`'${fragment}' made the script ${JSON.stringify(script)}`);
    }
    const commas = {};
    for (const key of ['power', 'efficacy', ...OPTIONAL]) if (key in state) commas[key] = state[key].replace('.', ',');
    const again = fragmentOf({ ...state, ...commas }, ',');
    const back = again === null ? null : parse(again);
    if (back === null || KEYS.concat(OPTIONAL).some((key) => back[key] !== state[key])) {
      throw new Error(`'${fragment}' written back as '${again}'`);
    }
  }
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  console.log(`${runs} fragments, ${taken} taken, ${Math.round(runs / seconds)} a second`);
}

main();
