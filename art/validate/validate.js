// Runs the glTF validator over the files named on the command line, and fails if any has an error.

const { readFileSync } = require("fs");
const { validateBytes } = require("gltf-validator");

const ERROR = 0;
const WARNING = 1;

async function main() {
    for (const path of process.argv.slice(2)) {
        const { issues } = await validateBytes(new Uint8Array(readFileSync(path)), { maxIssues: 0 });
        console.log(`${path}: ${issues.numErrors} errors, ${issues.numWarnings} warnings`);
        for (const { severity, pointer, message } of issues.messages) {
            if (severity <= WARNING) console.log(`  ${pointer}: ${message}`);
            if (severity === ERROR) process.exitCode = 1;
        }
    }
}

main();
