// The synthetic forms of the end-to-end benchmarks, as form-file text, and the grid of labels
// as an mjml document for the side-by-side run against the mjml command.
//
//  - FixedLabels: n kit labels of a fixed 100 x 20 on a square grid of 120 x 30 slots.
//  - AutoLabels:  the same grid of labels sized to their captions (AutoSize, the default).
//  - Nested:      blocks of ten controls on a grid: a panel holding a panel of four labels and
//                 a vertical repeater of two copies of three labels.
//
// Every form has its page generator and no design problem: a run prints no warning.
#pragma once

#include <string>
#include <vector>

enum TBenchForm { bfFixedLabels, bfAutoLabels, bfNested };

inline constexpr TBenchForm BenchForms[] = {bfFixedLabels, bfAutoLabels, bfNested};
// 10 to 100,000 controls.
const std::vector<int>& BenchSizes();

const char* BenchFormName(TBenchForm Form);
// The form of about Controls kit controls (Nested rounds up to whole blocks of ten).
std::string BenchFormText(TBenchForm Form, int Controls);
// FixedLabels as mjml: one section per grid row, one column with one text per label.
std::string BenchMjmlText(int Controls);
