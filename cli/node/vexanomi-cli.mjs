#!/usr/bin/env node
// vexanomi-cli under Node: the tool built as WebAssembly, with the commands,
// options, input and output of the native tool except the two that draw.
// The tool itself is vexanomi-cli.cjs beside this file; it reads its
// arguments from the command line of this script.
import { createRequire } from 'node:module';

createRequire(import.meta.url)('./vexanomi-cli.cjs');
