// Checks pages against what both engines that show them run: IE 11 in document mode 11001 (the Windows browser
// control's) and WebKitGTK. Scripts must parse as ES5 and use no later built-in nor a browser API IE 11 lacks;
// style sheets must use no CSS feature IE 11 lacks. HTML files are read for what they carry inline: script
// elements, event-handler attributes, style elements and style attributes.
//   node check.mjs PATH...   (files, or folders searched for .html, .js and .css)
import { readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { ESLint } from "eslint";
import compat from "eslint-plugin-compat";
import esx from "eslint-plugin-es-x";
import stylelint from "stylelint";
import unsupportedFeatures from "stylelint-no-unsupported-browser-features";
import { Parser } from "htmlparser2";

const browsers = ["ie 11"];

const eslint = new ESLint({
  cwd: process.cwd(),
  overrideConfigFile: true,
  overrideConfig: [
    esx.configs["flat/restrict-to-es5"],
    {
      plugins: { compat },
      languageOptions: { ecmaVersion: 5, sourceType: "script" },
      settings: { browsers, lintAllEsApis: true },
      rules: { "compat/compat": "error" },
    },
  ],
});

// Features IE 11 supports only in part are reported, except these, whose missing parts are held off otherwise:
// flexbox (IE 11 runs the standard syntax; its gap is a feature of its own, reported), the one-value overflow,
// calc() in lengths, vw and vh (not vmax), outline without outline-offset and text-decoration in its CSS 2 form,
// both of which the rules below keep to.
const partlyKnown = ["flexbox", "css-overflow", "calc", "viewport-units", "outline", "mdn-text-decoration-shorthand"];

const styleConfig = {
  plugins: [unsupportedFeatures],
  rules: {
    "plugin/no-unsupported-browser-features": [true, { browsers, ignore: partlyKnown, severity: "error" }],
    "property-disallowed-list": ["outline-offset"],
    "declaration-property-value-allowed-list": { "text-decoration": ["none", "underline", "overline", "line-through"] },
  },
};

// A piece of script or style found in a file, padded with blank lines so that reported lines are the file's own.
function piece(file, kind, code, line) {
  return { file, kind, code: "\n".repeat(line - 1) + code };
}

function lineAt(text, index) {
  let line = 1;
  for (let at = text.indexOf("\n"); at !== -1 && at < index; at = text.indexOf("\n", at + 1)) line++;
  return line;
}

const scriptTypes = new Set(["", "text/javascript", "application/javascript"]);

// What an HTML file runs and styles inline; files it links to are checked where they lie.
function piecesOfHtml(file, html) {
  const pieces = [];
  let open = null;
  const parser = new Parser(
    {
      onopentag(name, attributes) {
        const line = lineAt(html, parser.startIndex);
        for (const [attribute, value] of Object.entries(attributes)) {
          // A handler attribute's text is the body of a function of the event.
          if (attribute.startsWith("on")) pieces.push(piece(file, "script", `(function (event) { ${value}\n});`, line));
          if (attribute === "style") pieces.push(piece(file, "style", `x { ${value} }`, line));
        }
        const type = (attributes.type || "").toLowerCase();
        if (name === "script" && !("src" in attributes) && scriptTypes.has(type)) open = { kind: "script" };
        if (name === "style") open = { kind: "style" };
        if (open) open.start = parser.endIndex + 1;
      },
      onclosetag(name) {
        if (!open || (name !== "script" && name !== "style")) return;
        pieces.push(piece(file, open.kind, html.slice(open.start, parser.startIndex), lineAt(html, open.start)));
        open = null;
      },
    },
    { decodeEntities: true, lowerCaseAttributeNames: true },
  );
  parser.end(html);
  return pieces;
}

function piecesOf(file) {
  const text = readFileSync(file, "utf8");
  const extension = path.extname(file).toLowerCase();
  if (extension === ".js") return [piece(file, "script", text, 1)];
  if (extension === ".css") return [piece(file, "style", text, 1)];
  return piecesOfHtml(file, text);
}

const checked = new Set([".html", ".htm", ".js", ".css"]);

function filesUnder(target) {
  if (!statSync(target).isDirectory()) return [target];
  return readdirSync(target, { withFileTypes: true })
    .sort((a, b) => a.name.localeCompare(b.name))
    .flatMap((entry) => {
      const inside = path.join(target, entry.name);
      if (entry.isDirectory()) return filesUnder(inside);
      return checked.has(path.extname(entry.name).toLowerCase()) ? [inside] : [];
    });
}

async function problemsOfScript({ file, code }) {
  // A name of its own for each piece, so that ESLint lints it as script whatever file it came from.
  const [result] = await eslint.lintText(code, { filePath: path.resolve("page-check-piece.js") });
  return result.messages.map((m) => `${file}:${m.line}:${m.column}: ${m.message} (${m.ruleId || "parse"})`);
}

async function problemsOfStyle({ file, code }) {
  const { results } = await stylelint.lint({ code, config: styleConfig });
  const [result] = results;
  const problems = result.warnings.map((w) => `${file}:${w.line}:${w.column}: ${w.text}`);
  if (result.parseErrors) problems.push(...result.parseErrors.map((e) => `${file}:${e.line}:${e.column}: ${e.text}`));
  return problems;
}

const targets = process.argv.slice(2);
if (targets.length === 0) {
  console.error("usage: node check.mjs PATH...");
  process.exit(2);
}
const files = targets.flatMap(filesUnder);
const pieces = files.flatMap(piecesOf);
const problems = [];
for (const p of pieces) problems.push(...(await (p.kind === "script" ? problemsOfScript(p) : problemsOfStyle(p))));
for (const problem of problems) console.log(problem);
const scripts = pieces.filter((p) => p.kind === "script").length;
console.log(`page check: ${files.length} files, ${scripts} scripts and ${pieces.length - scripts} style sheets, ` +
            `${problems.length} problems`);
process.exit(problems.length ? 1 : 0);
