// The classes whose names form files may hold. Each class's table of published properties is
// beside the class; this file only lists the classes.
#include "kit/KorvoRegistration.h"

#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "kit/KorvoGenerator.h"
#include "platform/ClassInfo.h"
#include "platform/Forms.h"

void RegisterKorvoClasses() {
  // One explicit list rather than classes registering themselves from their own files: the
  // linker drops an object file of a static library that nothing refers to, and a class that
  // registered itself there would silently be missing from the program.
  RegisterClasses<TForm, TKorvoHtmlGenerator, TKorvoHeader, TKorvoLabel, TKorvoGenericControl,
                  TKorvoCell, TKorvoImage, TKorvoGroup, TKorvoPanel, TKorvoBorderGroup,
                  TKorvoRepeater>();
}
