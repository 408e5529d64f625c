// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "ui/plane_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "calc/beside_lamp.h"
#include "calc/delimited_text.h"
#include "calc/report.h"
#include "forms/TApplication.h"
#include "forms/TEdit.h"
#include "forms/TForm.h"
#include "forms/whole_file.h"
#include "forms/text.h"
#include "numeric/decimal_text.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"
#include "ui/cone_diagram_view.h"
#include "ui/plane_choices.h"
#include "ui/save_dialog.h"
#include "ui/Unit1.h"

using lampe::TakesResults;

namespace {
// The widest figure a column commonly holds: fifteen digits after zeros.
constexpr char kWidestFigure[] = "0,000000000000000000";
// Shared by ArrangeFigures and FiguresWidth: were they to differ, the panel would fold at a width
// that does not match its grid.
constexpr int kFigureSpacing = 8;  // between a caption and its field, and between the columns
}  // namespace

// Builds a header that stays in place above a scroll area, which holds from top to bottom the
// figures, the luminaire beside them, the choices, the table, the diagram and the export buttons.
// The units start as the system's locale has them. Retranslate gives the texts, but no figure is
// computed here: the fields stay empty until the first Follow.
PlaneWindow::PlaneWindow(TForm1& form)
    : DockedPanel(&form),
      form_(form),
      units_(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                 ? lampe::Units::kImperial
                 : lampe::Units::kMetric) {
  setObjectName("PlaneWindow");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  // Outside the scroll area, so the title, the units and the close button stay in view while the
  // rest scrolls.
  header_ = new QWidget(this);
  auto* header = new QHBoxLayout(header_);
  title_ = new QLabel(header_);
  title_->setObjectName("PlaneTitle");
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  auto* close = new QToolButton(header_);
  close->setObjectName("ClosePlane");
  close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close->setAutoRaise(true);
  connect(close, &QToolButton::clicked, &form_, &TForm1::TogglePlane);
  header->addWidget(title_);
  header->addStretch();
  header->addWidget(close);
  header->setContentsMargins(9, 4, 4, 0);
  outer->addWidget(header_);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("PlaneScroll");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  auto* content = new QWidget(scroll_);
  auto* layout = new QVBoxLayout(content);
  // The units beside the title.
  metric_ = new QRadioButton(header_);
  imperial_ = new QRadioButton(header_);
  metric_->setObjectName("Metric");
  imperial_->setObjectName("Imperial");
  (units_ == lampe::Units::kMetric ? metric_ : imperial_)->setChecked(true);
  // Connected after the first setChecked, so the initial choice does not call SetUnits on a
  // half-built panel. One connection serves both buttons: they exclude each other, so the metric
  // one toggles whichever is clicked.
  connect(metric_, &QRadioButton::toggled, this, [this](bool on) {
    SetUnits(on ? lampe::Units::kMetric : lampe::Units::kImperial);
  });
  // The title is item 0, so the buttons become items 1 and 2; the spacing then inserted at 1 moves
  // them to 2 and 3, still before the stretch.
  header->insertWidget(1, metric_);
  header->insertWidget(2, imperial_);
  header->insertSpacing(1, 12);

  figures_ = new QWidget(content);
  // The last field and caption are for the distance of the wanted illuminance; those before them
  // hold the plane's figures in the order of the table's columns.
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    captions_[i] = new QLabel(figures_);
    fields_[i] = new TEdit(figures_);
    fields_[i]->setReadOnly(true);
    fields_[i]->setObjectName(QStringLiteral("Plane%1").arg(i + 1));
    // Room for the widest figure from the start, so the fields keep their width as figures change.
    // FiguresWidth and the fields of the luminaire beside take this minimum from the first field.
    fields_[i]->setMinimumWidth(fields_[i]->fontMetrics().horizontalAdvance(QLatin1String(kWidestFigure)) + 12);
    captions_[i]->setBuddy(fields_[i]);
  }
  wanted_field_ = new QLineEdit(figures_);
  wanted_field_->setObjectName("Wanted");
  connect(wanted_field_, &QLineEdit::returnPressed, this,
          [this] { SetWanted(forms::ToStdString(wanted_field_->text())); });
  wanted_caption_ = new QLabel(figures_);
  wanted_caption_->setObjectName("WantedCaption");
  wanted_caption_->setBuddy(wanted_field_);
  // Starts in two columns; resizeEvent folds them once the real width is known.
  ArrangeFigures(true);
  layout->addWidget(figures_);
  // The luminaire in use beside the cone, when there is one.
  beside_ = new QWidget(content);
  beside_->setObjectName("BesideLamp");
  auto* beside = new QGridLayout(beside_);
  beside->setContentsMargins(0, 0, 0, 0);
  beside_title_ = new QLabel(beside_);
  beside_title_->setWordWrap(true);
  beside->addWidget(beside_title_, 0, 0, 1, 4);
  for (int i = 0; i < lampe::kBesideFigures; ++i) {
    beside_captions_[i] = new QLabel(beside_);
    beside_fields_[i] = new TEdit(beside_);
    beside_fields_[i]->setReadOnly(true);
    beside_fields_[i]->setObjectName(QStringLiteral("Beside%1").arg(i + 1));
    beside_fields_[i]->setMinimumWidth(fields_[0]->minimumWidth());
    beside_captions_[i]->setBuddy(beside_fields_[i]);
    // The title takes row 0, so figure 3 goes to row 2, its caption in column 2 and its field in
    // column 3.
    beside->addWidget(beside_captions_[i], 1 + i / 2, (i % 2) * 2);
    beside->addWidget(beside_fields_[i], 1 + i / 2, (i % 2) * 2 + 1);
  }
  beside_->hide();
  layout->addWidget(beside_);
  // The aim, the grower's light and the figures wanted backwards.
  choices_panel_ = new PlaneChoicesPanel(*this, content);
  layout->addWidget(choices_panel_);

  // No rows yet; Follow sets the rows, and adds columns for the chosen figures after these.
  table_ = new QTableWidget(0, lampe::kPlaneFigures, content);
  table_->setObjectName("ConeTable");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);  // Tab goes on past it; the arrows move within
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // Sized to its texts by FitTable, once a recalculation, not again by the header.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->horizontalHeader()->setMinimumSectionSize(
      table_->fontMetrics().horizontalAdvance(QLatin1String(kWidestFigure)) + 12);
  // Its rows whole, never a scroll of its own: the panel scrolls.
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  layout->addWidget(table_);
  diagram_ = new ConeDiagramView(content);
  diagram_->setObjectName("ConeDiagram");
  // Reads view_ and units_ when it is called, not as they are now, so each drawing uses the
  // figures of the last Follow.
  diagram_->SetFit([this](double width, double font_px, const lampe::TextWidth& text_width) {
    return lampe::FittedConeDiagram(view_, form_, units_, width, font_px, text_width);
  });
  layout->addWidget(diagram_);

  auto* buttons = new QHBoxLayout;
  // The lambda keeps only the pointer, which stays valid because string literals last as long as
  // the program. The object names made here, such as ExportCSV, are those Retranslate and the Tab
  // order look up.
  for (const char* format : {"csv", "svg", "png"}) {
    auto* button = new QPushButton(content);
    button->setObjectName(QStringLiteral("Export%1").arg(QString(format).toUpper()));
    connect(button, &QPushButton::clicked, this, [this, format] { Export(format); });
    buttons->addWidget(button);
  }
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addStretch();
  // The wanted illuminance before the distance it gives; the close button
  // last, after what the panel is for.
  setTabOrder(fields_[lampe::kPlaneFigures - 1], wanted_field_);
  setTabOrder(wanted_field_, fields_.back());
  setTabOrder(findChild<QPushButton*>("ExportPNG"), close);
  // After the content has its layout, as QScrollArea asks. FiguresWidth, eventFilter and the size
  // hints read scroll_->widget(), so none of them can run before this.
  scroll_->setWidget(content);
  // The viewport's width, not the panel's, is what the content has to show itself in, with any
  // scroll bar already taken off.
  scroll_->viewport()->installEventFilter(this);
  outer->addWidget(scroll_, 1);
  // Needs the buttons above, which it finds by name, and comes before FitTable, which measures the
  // headings it sets.
  Retranslate();
  FitTable();
}

// The panel's width at which the figures fit in two columns or in one. With captions of 100 and
// 140 and fields of 150, two columns need 100 + 140 + 300 + 3 * 8 = 564 and one needs 140 + 150 +
// 8 = 298, before margins, scroll bar and frame. The bar is counted even when hidden, so its
// coming and going does not move the limit.
int PlaneWindow::FiguresWidth(bool two_columns) const {
  const auto widest = [](std::initializer_list<const QWidget*> widgets) {
    int width = 0;
    for (const QWidget* widget : widgets) width = std::max(width, widget->sizeHint().width());
    return width;
  };
  // The captions are grouped as ArrangeFigures places them in two columns; a change there must be
  // made here too.
  const int left = widest({captions_[0], captions_[1], captions_[2], wanted_caption_});
  const int right = widest({captions_[3], captions_[4], captions_[5], captions_[6]});
  const int field = fields_[0]->minimumWidth(), spacing = kFigureSpacing;
  const QMargins margins = scroll_->widget()->layout()->contentsMargins();
  return (two_columns ? left + right + 2 * field + 3 * spacing : std::max(left, right) + field + spacing) +
         margins.left() + margins.right() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) +
         2 * frameWidth();
}

// Rebuilds the grid of the same widgets, which belong to figures_ and not to the layout, so they
// and their texts outlive the old grid.
void PlaneWindow::ArrangeFigures(bool two_columns) {
  two_columns_ = two_columns;
  // A widget keeps its first layout until that is deleted, and a second would be refused. On the
  // first call there is none, and deleting null does nothing.
  delete figures_->layout();
  auto* grid = new QGridLayout(figures_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(kFigureSpacing);
  // Two columns, the spot's size on the left and the illuminances on the
  // right, the wanted illuminance and its distance below them; or one.
  const int per_column = two_columns ? lampe::kPlaneFigures / 2 : lampe::kPlaneFigures;
  for (int i = 0; i < lampe::kPlaneFigures; ++i) {
    // With six figures in two columns, three go to each: figure 4 has its caption in row 1, column
    // 2, and its field in column 3. In one column the division gives 0, so all stay on the left.
    const int row = i % per_column, column = i / per_column * 2;
    grid->addWidget(captions_[i], row, column);
    grid->addWidget(fields_[i], row, column + 1);
  }
  grid->addWidget(wanted_caption_, per_column, 0);
  grid->addWidget(wanted_field_, per_column, 1);
  // The distance stands beside the wanted illuminance in two columns, and in the row under it in
  // one.
  grid->addWidget(captions_.back(), two_columns ? per_column : per_column + 1, two_columns ? 2 : 0);
  grid->addWidget(fields_.back(), two_columns ? per_column : per_column + 1, two_columns ? 3 : 1);
  // The empty column after the last takes the spare width, so captions stay next to their fields.
  grid->setColumnStretch(two_columns ? 4 : 2, 1);
}

bool PlaneWindow::eventFilter(QObject* watched, QEvent* event) {
  // The diagram as wide as what the panel shows, though the table be wider:
  // its labels are then all in view.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize) {
    const QMargins margins = scroll_->widget()->layout()->contentsMargins();
    // At least 1, since the margins may be wider than a very narrow viewport and a maximum width
    // cannot be negative.
    diagram_->setMaximumWidth(std::max(1, scroll_->viewport()->width() - margins.left() - margins.right()));
  }
  // The resize is only observed; the base class still decides whether the event goes on.
  return DockedPanel::eventFilter(watched, event);
}

// Lays the figures out again only when the width crosses the limit. FiguresWidth(true) does not
// depend on the current arrangement, so folding cannot move the limit and set the two forms
// alternating.
void PlaneWindow::resizeEvent(QResizeEvent* event) {
  DockedPanel::resizeEvent(event);
  // The form asks again for the panel's height once its figures fold.
  if (const bool two = width() >= FiguresWidth(true); two != two_columns_) {
    ArrangeFigures(two);
    updateGeometry();
  }
}

// The checked button of the pair, which is the one Tab reaches in an exclusive group.
QWidget* PlaneWindow::FirstControl() const { return units_ == lampe::Units::kMetric ? metric_ : imperial_; }

// Room for the whole content unscrolled, the width of the scroll bar included so that its
// appearance covers nothing.
QSize PlaneWindow::sizeHint() const {
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const QSize content = scroll_->widget()->sizeHint();
  return {content.width() + bar + 2 * frameWidth(),
          header_->sizeHint().height() + content.height() + 2 * frameWidth()};
}

// As narrow as one column of figures or the header, whichever is wider, and as high as the header
// and the figures; the rest scrolls. The height follows the current arrangement, which is why
// resizeEvent calls updateGeometry after folding.
QSize PlaneWindow::minimumSizeHint() const {
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const QMargins margins = scroll_->widget()->layout()->contentsMargins();
  return {std::max(FiguresWidth(false), header_->sizeHint().width() + bar + 2 * frameWidth()),
          header_->sizeHint().height() + figures_->sizeHint().height() + margins.top() + margins.bottom() +
              2 * frameWidth()};
}

// Gives the table exactly the size of its headers, cells and frame, as its scroll bars are off and
// anything beyond would be cut. The columns are resized first because length() adds up their
// widths. It must run again after any change of texts, rows or columns.
void PlaneWindow::FitTable() {
  table_->resizeColumnsToContents();
  const int frame = 2 * table_->frameWidth();
  table_->setFixedSize(table_->verticalHeader()->sizeHint().width() + table_->horizontalHeader()->length() + frame,
                       table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length() + frame);
}

// Sets the texts that need no figures, and runs for a change of units too, since captions name the
// units. The caption of the wanted distance, the headings of the chosen columns and the texts of
// the luminaire beside are left to Follow, which must come after when figures are shown.
void PlaneWindow::Retranslate() {
  setWindowTitle(tr("Plan éclairé"));
  title_->setText(windowTitle());
  setAccessibleName(windowTitle());
  // Found by its object name, as are the export buttons below; these names must match those given
  // in the constructor.
  auto* close = findChild<QToolButton*>("ClosePlane");
  close->setToolTip(tr("Fermer le plan éclairé (F3)"));
  close->setAccessibleName(close->toolTip());
  metric_->setText(tr("Métrique (m, m², lx)"));
  imperial_->setText(tr("Impérial (ft, ft², fc)"));
  findChild<QPushButton*>("ExportCSV")->setText(tr("Exporter le tableau (CSV)…"));
  findChild<QPushButton*>("ExportSVG")->setText(tr("Exporter le diagramme (SVG)…"));
  findChild<QPushButton*>("ExportPNG")->setText(tr("Exporter le diagramme (PNG)…"));
  const auto captions = lampe::PlaneCaptions(form_, units_);
  for (int i = 0; i < lampe::kPlaneFigures; ++i) captions_[i]->setText(forms::ToQString(captions[i]));
  table_->setAccessibleName(QCoreApplication::translate("Plane", "Tableau du cône"));
  diagram_->setAccessibleName(table_->accessibleName());  // the table's picture
  table_->setHorizontalHeaderLabels([&] {
    QStringList labels;
    for (const std::string& caption : captions) labels << forms::ToQString(caption);
    return labels;
  }());
  wanted_caption_->setText(units_ == lampe::Units::kMetric ? tr("Éclairement voulu (lx)")
                                                : tr("Éclairement voulu (fc)"));
  choices_panel_->Retranslate(units_);
}

const lampe::Translator& PlaneWindow::Translator() const { return form_; }

// Serves both a click on a button and a call from elsewhere, and leaves the buttons, captions,
// figures and the luminaire's window in the same units.
void PlaneWindow::SetUnits(lampe::Units units) {
  // Ends the recursion: setChecked below can toggle the metric button, whose signal calls this
  // method again with the same units. For that, units_ must be set before the button is.
  if (units == units_) return;
  units_ = units;
  (units == lampe::Units::kMetric ? metric_ : imperial_)->setChecked(true);
  // Before Follow, which fits the table to its headings and must find them in the new units.
  Retranslate();
  Follow();
  form_.LuminaireUnitsChanged();  // its plane below is in these units too
}

// Checks before it stores, so a refused text leaves the wanted illuminance and the figures as they
// were. The field is written as well, for callers other than the field itself.
void PlaneWindow::SetWanted(const std::string& text) {
  const std::string problem = lampe::WantedIlluminanceProblem(form_, text);
  if (!problem.empty()) throw lampe::ERangeError(problem);
  wanted_ = text;
  wanted_field_->setText(forms::ToQString(text));
  Follow();
}

// Throws before choices_ changes, which lets the choices panel put back its old text knowing that
// the old aim still holds. The text is read with the current decimal separator.
void PlaneWindow::SetAim(const std::string& text) {
  const std::optional<lampe::luminaire::Rational> aim = lampe::AimOf(text, lampe::DecimalSeparator());
  if (!aim) throw lampe::ERangeError(lampe::AimProblem(form_, text));
  choices_.aim = aim;
  Follow();
}

// The source and the hours are read together and stored only when both are accepted; a refused
// pair leaves the former plants in force.
void PlaneWindow::SetPlants(const std::string& source_or_factor, const std::string& hours) {
  const std::optional<lampe::Plants> plants = lampe::PlantsOf(source_or_factor, hours, lampe::DecimalSeparator());
  if (!plants) {
    throw lampe::ERangeError(lampe::PlantsProblem(form_, source_or_factor, hours, lampe::DecimalSeparator()));
  }
  choices_.plants = plants;
  Follow();
}

// Works backwards from a wanted figure to a power, with the aim and plants in force, and hands it
// to the form. The wanted text is not stored, and the panel's own choices do not change.
void PlaneWindow::SolveFor(lampe::PlaneTarget target, const std::string& wanted) {
  form_.UseSolvedPower(lampe::PowerForPlaneTarget(Unit1State(), form_, target, wanted, choices_, units_));
}

void PlaneWindow::ClearPlants() {
  choices_.plants.reset();
  Follow();
}

// Brings everything shown up to date from the form's state, the units, the wanted illuminance and
// the choices. The setters store their value first, then call this. The order inside matters:
// view_ and the chosen figures are computed first, then shown in the fields, the table, the
// luminaire beside, the choices and the diagram.
void PlaneWindow::Follow() {
  view_ = views_.Of(Unit1State().State(), form_, form_.TrackBar2->maximum(), units_, wanted_);
  lampe::ChosenView chosen =
      lampe::ChosenViewOf(Unit1State().State(), form_, form_.TrackBar2->maximum(), units_, choices_);
  // Only the figures and the table are moved out; the picture stays in chosen for ShowPicture
  // further down.
  chosen_ = std::move(chosen.figures);
  chosen_table_ = std::move(chosen.table);
  // One flag for the whole panel, raised when either of the form's two fields is out of date. It
  // is copied into view_ after view_ is computed, so that what is drawn from view_ knows it too.
  const bool stale = form_.Edit7->OutOfDate() || form_.Edit8->OutOfDate();
  view_.out_of_date = stale;
  for (int i = 0; i < lampe::kPlaneFigures; ++i) {
    fields_[i]->SetText(view_.current[i]);
    // A figure that does not take the results stays valid while they are stale, so it is not
    // marked.
    fields_[i]->SetOutOfDate(stale && TakesResults(i));
  }
  QLabel* last_caption = captions_.back();
  // With no wanted illuminance the distance loses its caption.
  last_caption->setText(wanted_.empty() ? QString()
                                        : forms::ToQString(lampe::WantedDistanceCaption(form_, units_, wanted_)));
  fields_.back()->SetText(view_.wanted_distance);
  fields_.back()->SetOutOfDate(stale);
  // The six columns, then the chosen figures'.
  const std::size_t chosen_columns = chosen_table_.empty() ? 0 : chosen_table_.front().size();
  table_->setColumnCount(lampe::kPlaneFigures + static_cast<int>(chosen_columns));
  QStringList labels;
  for (const std::string& caption : lampe::PlaneCaptions(form_, units_)) labels << forms::ToQString(caption);
  for (std::size_t c = 0; c < chosen_columns; ++c) labels << forms::ToQString(*chosen_table_.front()[c].caption);
  table_->setHorizontalHeaderLabels(labels);
  // Rows and columns are counted before the cells are filled, because a cell set outside the
  // table's range is not kept.
  table_->setRowCount(static_cast<int>(view_.table.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const bool current = row == view_.current_row;
    auto* header = new QTableWidgetItem(current ? QStringLiteral("▶") : QString());
    // The arrow is for the eye; a screen reader is given words in its place.
    header->setData(Qt::AccessibleTextRole, current ? tr("position en cours") : QString());
    table_->setVerticalHeaderItem(row, header);
    for (int column = 0; column < lampe::kPlaneFigures; ++column) {
      // The table owns its items and deletes the one it replaces, so a new item at each refresh
      // does not pile up.
      auto* item = new QTableWidgetItem(forms::ToQString(view_.table[row][column]));
      QFont font = item->font();
      font.setBold(current);
      item->setFont(font);
      if (stale && TakesResults(column)) {
        item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        // The grey alone would not reach a screen reader, so the state is also given as a
        // description.
        item->setData(Qt::AccessibleDescriptionRole, QCoreApplication::translate("TEdit", "périmé"));
      }
      table_->setItem(row, column, item);
    }
    // The second condition stops at the end of the chosen table, should it have fewer rows than
    // the plane's.
    for (std::size_t c = 0; c < chosen_columns && static_cast<std::size_t>(row) < chosen_table_.size(); ++c) {
      const lampe::ChosenFigure& figure = chosen_table_[row][c];
      auto* item = new QTableWidgetItem(forms::ToQString(figure.text));
      QFont font = item->font();
      font.setBold(current);
      item->setFont(font);
      if (stale && figure.takes_results) {
        item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        item->setData(Qt::AccessibleDescriptionRole, QCoreApplication::translate("TEdit", "périmé"));
      }
      // The chosen columns follow the plane's: with six of those, chosen figure 1 goes to column
      // 7.
      table_->setItem(row, lampe::kPlaneFigures + static_cast<int>(c), item);
    }
  }
  // After the last cell, since it measures the texts, the bold current row included.
  FitTable();
  FollowBesideLamp(stale);
  choices_panel_->Show(chosen_, stale);
  choices_panel_->ShowPicture(chosen.picture);
  // Drawn when seen, once for its width.
  diagram_->setVisible(!view_.rows.empty());
  // The diagram is fitted by the function given to SetFit, which reads view_, so view_ must be
  // complete by now.
  diagram_->FiguresChanged();
  diagram_->setAccessibleDescription(stale ? QCoreApplication::translate("TEdit", "périmé") : QString());
}

// Shows the luminaire in use at the cone's angle and distance, or hides the block when there is no
// luminaire or no figures come of it. The lines kept from the last time are cleared first, so a
// hidden block leaves none behind.
void PlaneWindow::FollowBesideLamp(bool stale) {
  beside_lines_.clear();
  const lampe::luminaire::OpenedLuminaire* luminaire = form_.LuminaireInUse();
  const std::optional<lampe::BesideLamp> beside =
      luminaire != nullptr ? lampe::BesideLampOf(*luminaire, Unit1State().State().OpeningAngle,
                                                 Unit1State().State().DistanceSq, form_.Text(lampe::Field::Edit8),
                                                 units_, form_)
                           : std::nullopt;
  beside_->setVisible(beside.has_value());
  if (!beside) return;
  // The luminaire can be followed here without a check: beside has a value only when the pointer
  // was not null.
  beside_title_->setText(
      tr("Le luminaire %1 à la même distance").arg(forms::ToQString(lampe::luminaire::DisplayName(*luminaire))));
  for (int i = 0; i < lampe::kBesideFigures; ++i) {
    beside_captions_[i]->setText(forms::ToQString(beside->captions[i]));
    beside_fields_[i]->setAccessibleName(forms::ToQString(beside->captions[i]));
    beside_fields_[i]->SetText(beside->texts[i]);
    // All of these are marked together when the results are stale, with no choice by figure as in
    // the plane's own fields.
    beside_fields_[i]->SetOutOfDate(stale);
  }
  beside_lines_ = lampe::BesideLampLines(*beside, stale, form_);
}

// Writes the table as the last Follow left it, chosen columns included. The mark at the start
// tells a spreadsheet that the text is UTF-8, which the accents and the ² of the units need. The
// delimiter depends on the decimal separator, as a comma inside the figures would clash with one
// between them.
std::string PlaneWindow::CsvFile() const {
  std::string csv = lampe::kUtf8Mark;
  for (const auto& row : lampe::PlaneTableRowsWith(view_, chosen_table_, form_, units_)) {
    csv += lampe::CsvRow(row, lampe::CsvDelimiter(lampe::DecimalSeparator()));
  }
  return csv;
}

std::string PlaneWindow::SvgText() const {
  return lampe::PlaneSvg(view_, Unit1State().State(), form_, units_, choices_);
}

// Drawn anew from view_ and not taken from the screen, so the panel's width does not affect the
// image.
QImage PlaneWindow::DiagramImage() const {
  return ConeDiagramImage(lampe::ConeDiagramOf(view_, form_, units_));
}

// Refreshes the figures, checks that there is something to draw, asks for a file, then writes it.
// The format is one of the three given to the buttons and serves as suffix, as filter and as
// choice of content.
void PlaneWindow::Export(const char* format) {
  const QString suffix = QString::fromLatin1(format);
  // A picture shows its figures with no mark that lasts: none of figures out
  // of date, and none without figures.
  Follow();
  // The table is exempt: it can be written even when the diagram may not be.
  if (!lampe::DiagramExportable(view_) && suffix != QLatin1String("csv")) {
    Application->ShowException(lampe::Exception(lampe::NothingToExport(form_)));
    return;
  }
  // For svg this proposes lampe.svg with the filter SVG (*.svg).
  const QString file = AskFileToSave(this, windowTitle(), QStringLiteral("lampe.") + suffix,
                                     suffix.toUpper() + QStringLiteral(" (*.") + suffix + QLatin1Char(')'));
  // An empty name means the dialog was cancelled, which is no error and needs no message.
  if (file.isEmpty()) return;
  // SaveWhole answers with an empty text on success and with the reason otherwise. The image goes
  // to it as such, to be encoded as PNG, while the CSV and SVG texts go as bytes, unchanged.
  const QString failure =
      suffix == QLatin1String("png")
          ? forms::SaveWhole(file, DiagramImage(), "png")
          : forms::SaveWhole(file, QByteArray::fromStdString(suffix == QLatin1String("csv") ? CsvFile()
                                                                                           : SvgText()));
  if (!failure.isEmpty()) QMessageBox::warning(this, windowTitle(), forms::CannotWrite(file, failure));
}
