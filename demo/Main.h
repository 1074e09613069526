// TMainForm: the property editor of the demonstration program.
//
// A small tool window whose every control writes one run-time property of a component on the
// page form at once: page size, centring, colours, the picture and its sizing, the generic
// control's HTML, the repeat count, the border width, sides and colour. "Publish" writes the page
// to page.html in the program's folder and opens it in the desktop's application for it.
//
// The editor's controls start from their own design, not from the page form: each takes effect
// only when the user changes it. The HTML memo is the page form's content source.
#pragma once

#include <QString>
#include <QWidget>
#include <exception>
#include <string>
#include <utility>

#include "demo/Page.h"

class QAction;
class QCheckBox;
class QPlainTextEdit;
class QSpinBox;
class TColorGrid;

class TMainForm : public QWidget, public TPageContentSource {
  Q_OBJECT

 public:
  // Publishes into ProgramFolder (which ends in a separator); by default the folder of the
  // program file, whatever the working folder.
  explicit TMainForm(std::string ProgramFolder = ExecutableFolder(), QWidget* Parent = nullptr);
  ~TMainForm() override;

  // The page form the editor works on; not owned.
  TPageForm* PageForm() const { return FPageForm; }
  void SetPageForm(TPageForm* Value) { FPageForm = Value; }

  const std::string& ProgramFolder() const { return FProgramFolder; }
  // ProgramFolder + "page.html": the one file every "Publish" writes.
  const std::string& PageFileName() const { return FPageFileName; }

  // The memo's text, its lines joined by CR LF.
  std::string HtmlText() const override;

  // The folder of the running program file, with a trailing "/".
  static std::string ExecutableFolder();

 private:
  void BuildWindow();
  QWidget* BuildPageTab();
  QWidget* BuildImageTab();
  QWidget* BuildCellTab();
  QWidget* BuildGenericTab();
  QWidget* BuildPanelTab();
  QWidget* BuildRepeaterTab();
  QWidget* BuildBorderGroupTab();

  // The page form with its design loaded; raises EInvalidOperation when there is none.
  TPageForm& Page() const;
  // Runs Handler on every Signal of Sender. An exception it raises is shown to the user, as the
  // desktop's application object shows one that leaves an event handler, instead of going into
  // Qt's event loop.
  template <typename TSender, typename TSignal, typename THandler>
  void Bind(TSender* Sender, TSignal Signal, THandler Handler) {
    connect(Sender, Signal, this, [this, Handler = std::move(Handler)] {
      try {
        Handler();
      } catch (const std::exception& Error) {
        ShowError(QString::fromUtf8(Error.what()));
      }
    });
  }
  void ShowError(const QString& Message);

  // Handlers.
  void SizeItemClick(QAction* Sender);
  void CenteredBoxClick();
  void PageColorGridChange(TColorGrid* Sender);
  void ImageSelectButtonClick();
  void ImageRadioGroupClick(int ItemIndex);
  void CellColorGridChange(TColorGrid* Sender);
  void PanelColorGridChange(TColorGrid* Sender);
  void RepeaterUpDownChangingEx(int NewValue);
  void BorderWidthUpDownChangingEx(int NewValue);
  void BorderBoxClick();
  void BorderColorGridChange(TColorGrid* Sender);
  void PublishButtonClick();

  std::string FProgramFolder;
  std::string FPageFileName;
  TPageForm* FPageForm = nullptr;
  // Where the picture dialog opens: the folder of the last picture chosen.
  QString FPictureFolder;

  // Owned by the window as its children.
  QCheckBox* FCenteredBox = nullptr;
  QPlainTextEdit* FHtmlMemo = nullptr;
  QCheckBox* FBorderLeftBox = nullptr;
  QCheckBox* FBorderTopBox = nullptr;
  QCheckBox* FBorderRightBox = nullptr;
  QCheckBox* FBorderBottomBox = nullptr;
};
