// The synthetic forms of the end-to-end benchmarks, as form-file text, and the grid of labels
// as an mjml document for the side-by-side run against the mjml command. The forms are what
// users write: labels on a grid, with and without a face of their own, sized to their captions,
// with markup in their captions, images, free HTML, and panels and repeaters inside panels.
//
//  - FixedLabels:      n kit labels of a fixed 116 x 20 on a square grid of 120 x 30 slots,
//                      in the browser's default font.
//  - AutoLabels:       the same grid of labels sized to their captions (AutoSize, the default),
//                      naming Times New Roman, which both engines draw with the display font's
//                      metrics.
//  - FaceInstalled:    FixedLabels naming an installed face (DejaVu Sans Mono) at HTML size -2.
//  - FaceCompatible:   FixedLabels naming a face that is installed only as a metric-compatible
//                      one (Courier New, drawn as Liberation Mono) at HTML size -2.
//  - FaceSubstituted:  FixedLabels naming a face that no browser here has (Verdana, which the
//                      browsers replace by their default font) at HTML size -2, as the example
//                      page's labels do.
//  - Markup:           FixedLabels whose captions hold HTML markup.
//  - Images:           fixed-size kit images without a picture, with a border and an alt text.
//  - FreeHtml:         fixed-size blocks of free HTML (TKorvoGenericControl).
//  - Nested:           blocks of ten controls on a grid: a panel holding a panel of four labels
//                      and a vertical repeater of two copies of three labels.
//
// Every form has its page generator and no design problem: a run prints no warning.
#pragma once

#include <string>
#include <vector>

enum TBenchForm {
  bfFixedLabels,
  bfAutoLabels,
  bfFaceInstalled,
  bfFaceCompatible,
  bfFaceSubstituted,
  bfMarkup,
  bfImages,
  bfFreeHtml,
  bfNested
};

inline constexpr TBenchForm BenchForms[] = {bfFixedLabels,    bfAutoLabels,      bfFaceInstalled,
                                            bfFaceCompatible, bfFaceSubstituted, bfMarkup,
                                            bfImages,         bfFreeHtml,        bfNested};
// 10 to 100,000 controls.
const std::vector<int>& BenchSizes();

const char* BenchFormName(TBenchForm Form);
// The form of about Controls kit controls (Nested rounds up to whole blocks of ten).
std::string BenchFormText(TBenchForm Form, int Controls);
// The face-naming grid (FaceSubstituted) as mjml: one section per grid row, one column with one
// text per label in the same face and size.
std::string BenchMjmlText(int Controls);
