// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "ui/luminaire_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/luminaire_report.h"
#include "forms/TApplication.h"
#include "forms/text.h"
#include "forms/whole_file.h"
#include "luminaire/figure_texts.h"
#include "luminaire/pictures.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"
#include "ui/Unit1.h"
#include "ui/picture_view.h"
#include "ui/plane_window.h"
#include "ui/save_dialog.h"

namespace lu = lampe::luminaire;

namespace {

// Caption and read-only field pairs in a grid, one to a row.
void FillFigures(QGridLayout* grid, std::vector<QLineEdit*>& fields, const std::vector<lu::FigureText>& figures,
                 const TForm1& form) {
  // takeAt hands over the layout item but not its widget, so both are deleted here, the widget
  // first while the item can still name it.
  while (QLayoutItem* item = grid->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // The old fields were deleted with the grid's widgets just above; their pointers must not
  // outlive them.
  fields.clear();
  QWidget* parent = grid->parentWidget();
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const QString caption = forms::ToQString(form.Translate(figures[i].caption));
    auto* label = new QLabel(caption, parent);
    auto* field = new QLineEdit(forms::ToQString(figures[i].text), parent);
    field->setReadOnly(true);
    // A screen reader names the field by its caption, which is otherwise only a label beside it.
    field->setAccessibleName(caption);
    // The sample text sets the least width, plus 12 pixels, in the field's own font, so that it
    // grows with larger text.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0,00000000000000E-00")) + 12);
    label->setBuddy(field);
    grid->addWidget(label, static_cast<int>(i), 0);
    grid->addWidget(field, static_cast<int>(i), 1);
    fields.push_back(field);
  }
}

// The plane below is in the lit plane's units.
bool Imperial(TForm1& form) { return form.Plane().Units() == lampe::Units::kImperial; }

}  // namespace

// The height is held twice, as the exact fraction 5/2 for the computation and as the text "2,5" or
// "2.5" for the field; the two must change together. The form owns this widget, yet Qt::Window
// makes it a window of its own.
LuminaireWindow::LuminaireWindow(TForm1& form)
    : QWidget(&form, Qt::Window), form_(form), height_{5, 2}, height_text_(std::string("2") + lampe::DecimalSeparator() + "5") {
  setObjectName("LuminaireWindow");
  Build();
}

// Makes the widgets once and leaves them without figures: ShowFile and RefreshPlane fill them at
// each new luminaire, and RefreshPlane alone when the height or the units change.
void LuminaireWindow::Build() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("LuminaireScroll");
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll_);
  // The file, its figures and its polar curve on the left; the plane below
  // on the right, its height at the top, where the eye goes next.
  auto* columns = new QHBoxLayout(content);
  auto* layout = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(layout);
  columns->addSpacing(12);
  columns->addLayout(right);

  name_ = new QLabel(content);
  name_->setObjectName("LuminaireName");
  QFont bold = name_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  name_->setFont(bold);
  name_->setWordWrap(true);
  about_ = new QLabel(content);
  about_->setWordWrap(true);
  // The file's own texts go in here, so a "<" in one must show as itself and not start rich text.
  about_->setTextFormat(Qt::PlainText);
  about_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  warnings_ = new QLabel(content);
  warnings_->setObjectName("LuminaireWarnings");
  warnings_->setWordWrap(true);
  warnings_->setTextFormat(Qt::PlainText);
  warnings_->setStyleSheet(QStringLiteral("color: #804000"));
  layout->addWidget(name_);
  layout->addWidget(about_);
  layout->addWidget(warnings_);

  auto* figures = new QWidget(content);
  figures_ = new QGridLayout(figures);
  layout->addWidget(figures);
  polar_ = new PictureView(content);
  polar_->setObjectName("PolarCurve");
  layout->addWidget(polar_);

  auto* height_row = new QHBoxLayout;
  height_caption_ = new QLabel(content);
  height_field_ = new QLineEdit(content);
  height_field_->setObjectName("LuminaireHeight");
  height_caption_->setBuddy(height_field_);
  // A height takes effect on Return alone; leaving the field applies nothing.
  connect(height_field_, &QLineEdit::returnPressed, this, &LuminaireWindow::HeightTyped);
  height_row->addWidget(height_caption_);
  height_row->addWidget(height_field_);
  height_row->addStretch();
  right->addLayout(height_row);
  auto* plane_figures = new QWidget(content);
  plane_figures_ = new QGridLayout(plane_figures);
  right->addWidget(plane_figures);
  plane_table_ = new QTableWidget(content);
  plane_table_->setObjectName("LuminairePlaneTable");
  plane_table_->setColumnCount(4);
  plane_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  plane_table_->verticalHeader()->hide();
  plane_table_->setMinimumHeight(160);
  right->addWidget(plane_table_);
  isolux_ = new PictureView(content);
  isolux_->setObjectName("Isolux");
  right->addWidget(isolux_);

  auto* buttons = new QHBoxLayout;
  auto* use = new QPushButton(tr("Utiliser dans le formulaire"), content);
  use->setObjectName("UseLuminaire");
  connect(use, &QPushButton::clicked, &form_, &TForm1::UseLuminaire);
  auto* close = new QPushButton(tr("Fermer"), content);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(use);
  buttons->addWidget(close);
  buttons->addStretch();
  // Places 0 to 2 hold the name, the description and the warnings, so 3 puts the buttons before
  // the figures. A widget added above them shifts this number.
  layout->insertLayout(3, buttons);  // under the file's texts: what to do with it, first
  // Each picture's export under it.
  const auto export_button = [&](QVBoxLayout* column, const QString& text, const char* name, bool of_polar) {
    auto* button = new QPushButton(text, content);
    button->setObjectName(name);
    // The flag is captured by value because the click comes long after Build and its arguments are
    // gone.
    connect(button, &QPushButton::clicked, this, [this, of_polar] { ExportPicture(of_polar); });
    auto* row = new QHBoxLayout;
    row->addWidget(button);
    row->addStretch();
    column->addLayout(row);
    return button;
  };
  QPushButton* polar = export_button(layout, tr("Exporter la courbe polaire…"), "ExportPolar", true);
  QPushButton* isolux = export_button(right, tr("Exporter l'isolux…"), "ExportIsolux", false);
  layout->addStretch();
  right->addStretch();
  // Through the left column, then the right; closing last.
  setTabOrder(polar, height_field_);
  setTabOrder(isolux, close);

  // The content must have its layout by now, as QScrollArea requires; from here on the scroll area
  // owns it.
  scroll_->setWidget(content);
  outer->addWidget(scroll_);
}

// The luminaire is stored first because both steps read it. The height stays as it was, so a
// second file is shown at the height chosen for the first.
void LuminaireWindow::SetLuminaire(lu::OpenedLuminaire luminaire) {
  luminaire_ = std::move(luminaire);
  ShowFile();
  RefreshPlane();
}

// Returns an empty string on success, else the message for the user, with the height and its text
// untouched. The text is kept as typed, since RefreshPlane writes it back to the field. Before a
// luminaire is set the height is only stored, and serves when one arrives.
std::string LuminaireWindow::SetHeight(const std::string& text) {
  const std::optional<lu::Rational> height = lampe::HeightOf(text, lampe::DecimalSeparator());
  if (!height) return lampe::HeightProblem(text, form_);
  height_ = *height;
  height_text_ = text;
  RefreshPlane();
  return {};
}

void LuminaireWindow::HeightTyped() {
  const std::string problem = SetHeight(height_field_->text().toStdString());
  if (problem.empty()) return;
  // SetHeight kept the last accepted text on refusal, so after an accepted 3 a refused entry puts
  // 3 back before the message shows.
  height_field_->setText(forms::ToQString(height_text_));
  Application->ShowException(lampe::Exception(problem));
}

// Needs a luminaire: luminaire_ is read without a test, which RefreshPlane makes before calling.
// Worked out afresh at each call, from the height at that moment.
lu::PlaneBelow LuminaireWindow::PlaneBelow() const {
  return lu::PlaneBelowOf(luminaire_->distribution, luminaire_->figures, height_);
}

// The views hold the only pictures kept here, so an export writes what is on screen.
const drawing::Picture& LuminaireWindow::Polar() const { return polar_->Picture(); }
const drawing::Picture& LuminaireWindow::Isolux() const { return isolux_->Picture(); }

// Fills what depends on the file alone, neither on the height nor on the units, which is why a
// change of those needs only RefreshPlane. The luminaire must already be set.
void LuminaireWindow::ShowFile() {
  const lu::Measured& file = luminaire_->file;
  const QString name = forms::ToQString(lu::DisplayName(*luminaire_));
  setWindowTitle(tr("Luminaire") + QStringLiteral(" — ") + name);
  name_->setText(name);
  QStringList about;
  const auto line = [&](const QString& caption, const std::string& text) {
    // An entry the file leaves empty gets no line at all, rather than a caption with nothing after
    // it.
    if (!text.empty()) about << caption + QStringLiteral("\u00A0: ") + forms::ToQString(text);
  };
  line(tr("Fabricant"), file.maker);
  line(tr("Référence"), file.catalogue);
  line(tr("Lampe"), file.lamp);
  line(tr("Fichier"), luminaire_->file_name + " (" + file.edition + ")");
  about_->setText(about.join(QLatin1Char('\n')));
  QStringList warnings;
  for (const std::string& warning : luminaire_->warnings) warnings << QStringLiteral("⚠ ") + forms::ToQString(warning);
  warnings_->setText(warnings.join(QLatin1Char('\n')));
  // A hidden label takes no room in the column, where an empty one would leave a gap.
  warnings_->setVisible(!warnings.isEmpty());

  const char separator = lampe::DecimalSeparator();
  FillFigures(figures_, figure_fields_, lu::FigureTexts(luminaire_->figures, separator), form_);
  polar_->SetPicture(lu::PolarCurveOf(*luminaire_, separator, form_));
}

void LuminaireWindow::RefreshPlane() {
  // The form calls this when the units change, which can happen before a file has been read into
  // the window.
  if (!luminaire_) return;
  const char separator = lampe::DecimalSeparator();
  const bool imperial = Imperial(form_);
  // The units change the caption, not the number: 2.5 stays 2.5, read as metres under one caption
  // and as feet under the other.
  height_caption_->setText(imperial ? tr("Hauteur du plan (ft)") : tr("Hauteur du plan (m)"));
  // Puts back the last accepted height, so anything typed without Return is dropped.
  height_field_->setText(forms::ToQString(height_text_));
  const lu::PlaneBelow plane = PlaneBelow();
  FillFigures(plane_figures_, plane_fields_, lu::PlaneFigureTexts(plane, separator, imperial), form_);
  QStringList header;
  for (const lampe::SourceText caption : lu::PlaneTableCaptions(imperial)) {
    header << forms::ToQString(form_.Translate(caption));
  }
  plane_table_->setHorizontalHeaderLabels(header);
  const std::vector<std::vector<std::string>> rows = lu::PlaneTableRows(plane, separator);
  // The rows must exist before setItem can fill them; a shorter table also loses its surplus rows
  // here.
  plane_table_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      // The table owns the new item and deletes the one it replaces, so refreshing piles nothing
      // up.
      plane_table_->setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(forms::ToQString(rows[r][c])));
    }
  }
  // Done after the cells are filled, as the widths come from their texts.
  plane_table_->resizeColumnsToContents();
  isolux_->SetPicture(lu::IsoluxOf(*luminaire_, height_, imperial, separator, form_));
}

// Writes the polar curve or the isolux as shown, in a format taken from the dialog's answer; a
// cancelled dialog gives an empty name and writes nothing.
void LuminaireWindow::ExportPicture(bool polar) {
  if (!luminaire_) return;
  QString filter;
  const QString svg = QStringLiteral("SVG (*.svg)"), png = QStringLiteral("PNG (*.png)");
  const QString file = AskFileToSave(this, windowTitle(), polar ? QStringLiteral("polaire.svg") : QStringLiteral("isolux.svg"),
                                     svg + QStringLiteral(";;") + png, &filter);
  if (file.isEmpty()) return;
  const drawing::Picture& picture = polar ? Polar() : Isolux();
  // Either sign is enough for PNG: "isolux.PNG" is written as PNG even under the SVG filter, and a
  // name without that ending is too when the PNG filter was chosen. Otherwise the file is SVG.
  const QString failure = file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) || filter == png
                              ? forms::SaveWhole(file, PictureImage(picture), "png")
                              : forms::SaveWhole(file, QByteArray::fromStdString(drawing::SvgOf(picture)));
  // An empty text from SaveWhole means the file was written.
  if (!failure.isEmpty()) QMessageBox::warning(this, windowTitle(), forms::CannotWrite(file, failure));
}

void LuminaireWindow::ShowOnScreen() {
  // All of it where the screen allows, in the middle of the form's screen.
  const QRect room = (form_.screen() != nullptr ? form_.screen() : QGuiApplication::primaryScreen())->availableGeometry();
  // sizeHint is bounded by this window's own screen, which can differ from the form's, so the size
  // is bounded again here.
  const QSize size = sizeHint().boundedTo(room.size());
  // A window already open keeps the size and place the user gave it and only comes to the front.
  if (!isVisible()) {
    resize(size);
    // The screen's origin counts, since a second screen need not start at 0: for a room at x 1920,
    // 1920 wide, a window 900 wide goes to 1920 + 510 = 2430.
    move(room.x() + (room.width() - size.width()) / 2, room.y() + (room.height() - size.height()) / 2);
  }
  show();
  raise();
  activateWindow();
}

QSize LuminaireWindow::sizeHint() const {
  // All of it where the screen allows, else as much as it holds.
  QWidget* content_widget = scroll_->widget();
  content_widget->ensurePolished();
  content_widget->layout()->activate();  // before it is first shown, its hint is the layout's
  // The vertical scroll bar's width is added so that the bar, when it appears, does not cover the
  // content's width and call for a horizontal one.
  const QSize content = content_widget->sizeHint().expandedTo(content_widget->minimumSizeHint()) +
                        QSize(scroll_->verticalScrollBar()->sizeHint().width() + 4, 4);
  const QRect room = (screen() != nullptr ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
  // Width and height are limited separately to nine tenths of the free area: on 1040 pixels of
  // height, content of 1000 gets 936 and scrolls, while content of 700 keeps its 700.
  return content.boundedTo(room.size() * 0.9);
}
