// Checks models against glTF 2.0, so that other tools read them as the game does. Fails on any error.
//
//   node art/validate.mjs FILE.glb...
import { readFile } from "node:fs/promises";
import { relative } from "node:path";
import validator from "gltf-validator";

const ERROR = 0;
let errors = 0;
for (const file of process.argv.slice(2)) {
    const report = await validator.validateBytes(new Uint8Array(await readFile(file)), { maxIssues: 0 });
    for (const issue of report.issues.messages.filter((each) => each.severity === ERROR)) {
        console.error(`${relative(process.cwd(), file)}: ${issue.code} at ${issue.pointer ?? "the file"}: ${issue.message}`);
    }
    errors += report.issues.numErrors;
}
if (errors) {
    console.error(`${errors} glTF errors`);
    process.exit(1);
}
