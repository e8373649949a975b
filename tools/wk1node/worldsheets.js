#!/usr/bin/env node
// Worksheets of the world sample made and read by the npm xlsx package.
//
//   node worldsheets.js make SOURCE_DIR OUT_DIR
//     WUNITS.WK1    Map ID, four descriptions, a units row, one country a row
//     WNOUNITS.WK1  the same without the units row
//     WPOINTS.WK1   a vertex per country: Map ID, X, Y, Feature Code, Address
//     WAREAS.DAT    an areas text: one area per continent, its countries
//     NAMES.TXT, ADDRESSES.TXT  the texts ENT123 21 and 31 must write
//   node worldsheets.js csv SHEET.WK1   the sheet as CSV on standard output
'use strict';
const fs = require('fs');
const path = require('path');
const XLSX = require('xlsx');

const ATTRIBUTES = [
  ['area_km2', 'AREA', 'KM2'],
  ['pop', 'POPULATION', 'PERSONS'],
  ['lifeExp', 'LIFE EXPECTANCY AT BIRTH', 'YEARS'],
  ['gdpPercap', 'GDP PER HEAD (PPP)', 'INTL $'],
];

// RFC 4180 rows of a CSV text.
function parseCsv(text) {
  const rows = [];
  let row = [], field = '', quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { field += '"'; ++i; } else if (c === '"') quoted = false; else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') { row.push(field); field = ''; }
    else if (c === '\n' || c === '\r') {
      if (c === '\r' && text[i + 1] === '\n') ++i;
      row.push(field); rows.push(row); row = []; field = '';
    } else field += c;
  }
  if (field !== '' || row.length) { row.push(field); rows.push(row); }
  return rows;
}

function records(file) {
  const [head, ...rest] = parseCsv(fs.readFileSync(file, 'latin1'));
  return rest.filter(r => r.length === head.length).map(r => Object.fromEntries(head.map((h, i) => [h, r[i]])));
}

function writeSheet(rows, file) {
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(rows), 'Sheet1');
  XLSX.writeFile(wb, file, { bookType: 'wk1' });
}

const pad = (s, n) => (s + ' '.repeat(n)).slice(0, n);

function make(source, out) {
  fs.mkdirSync(out, { recursive: true });
  const attrs = records(path.join(source, 'world_attrs.csv')).sort((a, b) => (pad(a.zone, 16) < pad(b.zone, 16) ? -1 : 1));
  const value = v => (v === '' ? null : Number(v));
  const head = ['Map ID', ...ATTRIBUTES.map(a => a[1])];
  const units = [null, ...ATTRIBUTES.map(a => a[2])];
  const items = attrs.map(r => [r.zone, ...ATTRIBUTES.map(a => value(r[a[0]]))]);
  writeSheet([head, units, ...items], path.join(out, 'WUNITS.WK1'));
  writeSheet([head, ...items], path.join(out, 'WNOUNITS.WK1'));

  // The first vertex of each country's first ring, in the order of the attributes.
  const first = {};
  for (const v of records(path.join(source, 'world_rings.csv')))
    if (!(v.zone in first) && v.polygon === '1' && v.ring === '1') first[v.zone] = [Number(v.x), Number(v.y)];
  const pts = attrs.filter(r => r.zone in first);
  writeSheet([['Map ID', 'X', 'Y', 'Feature Code', 'Address'],
              ...pts.map((r, i) => [r.zone, first[r.zone][0], first[r.zone][1], i + 1, r.name])],
             path.join(out, 'WPOINTS.WK1'));
  // The texts as the sheet holds them, read back by xlsx (which writes
  // characters outside ASCII as "_").
  const back = XLSX.utils.sheet_to_json(XLSX.readFile(path.join(out, 'WPOINTS.WK1')).Sheets.Sheet1, { header: 1 }).slice(1);
  fs.writeFileSync(path.join(out, 'NAMES.TXT'),
                   ['NAMES FILE FROM WK1 FORMAT FILE ' + pad('WPOINTS', 40), ...back.map(r => pad(String(r[0]), 10))].join('\n') + '\n');
  fs.writeFileSync(path.join(out, 'ADDRESSES.TXT'),
                   ['ADDRESSES FROM WK1 FORMAT FILE ' + pad('WPOINTS', 40),
                    ...back.map(r => pad(String(r[0]), 10) + pad(String(r[4]), 50))].join('\n') + '\n');
  fs.writeFileSync(path.join(out, 'POINTS.CSV'),
                   pts.map((r, i) => [r.zone, first[r.zone][0], first[r.zone][1], i + 1].join(',')).join('\n') + '\n');

  // Areas: continents in order of name, their countries sorted, weight 1.
  const byContinent = {};
  for (const r of attrs) (byContinent[r.continent.toUpperCase().slice(0, 10)] ||= []).push(r.zone);
  const names = Object.keys(byContinent).sort((a, b) => (pad(a, 10) < pad(b, 10) ? -1 : 1));
  const lines = ['WORLD CONTINENTS', String(names.length).padStart(10)];
  for (const n of names) {
    lines.push(pad(n, 10) + String(byContinent[n].length).padStart(10));
    for (const z of byContinent[n]) lines.push(pad(z, 10) + '        1.');
  }
  fs.writeFileSync(path.join(out, 'WAREAS.DAT'), lines.join('\n') + '\n');
}

function csv(file) {
  const wb = XLSX.readFile(file);
  process.stdout.write(XLSX.utils.sheet_to_csv(wb.Sheets[wb.SheetNames[0]], { rawNumbers: true }) + '\n');
}

const [cmd, a, b] = process.argv.slice(2);
if (cmd === 'make') make(a, b);
else if (cmd === 'csv') csv(a);
else {
  process.stderr.write('usage: worldsheets.js make SOURCE_DIR OUT_DIR | csv SHEET.WK1\n');
  process.exit(2);
}
