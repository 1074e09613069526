// Makes the kit's classes known to form files: every kit control, the generator, the header
// and the plain form that holds them. A program calls this once before it reads a form.
#pragma once

void RegisterKorvoClasses();
