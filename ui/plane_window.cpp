// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "ui/plane_window.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calc/report.h"
#include "forms/TApplication.h"
#include "forms/TEdit.h"
#include "forms/TForm.h"
#include "forms/whole_file.h"
#include "forms/text.h"
#include "numeric/decimal_text.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"
#include "ui/Unit1.h"

using lampe::TakesResults;

QImage PaintConeDiagram(const lampe::ConeDiagram& diagram) {
  QImage image(static_cast<int>(diagram.width), static_cast<int>(diagram.height),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const lampe::ConeDiagram::Line& line : diagram.lines) {
    const bool beam = line.stroke == lampe::ConeDiagram::Stroke::kBeam;
    const bool current = line.stroke == lampe::ConeDiagram::Stroke::kCurrentSpot;
    painter.setPen(QPen(beam ? QColor(Qt::black) : current ? QColor(0xc0, 0, 0) : QColor(0x10, 0x60, 0xc0),
                        beam ? 1 : current ? 3 : 2));
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
  }
  QFont font(QStringLiteral("sans-serif"));
  font.setPixelSize(12);
  for (const lampe::ConeDiagram::Label& label : diagram.labels) {
    font.setBold(label.current);
    painter.setFont(font);
    painter.setPen(label.out_of_date ? QColor(QLatin1String(lampe::kOutOfDateGrey)) : QColor(Qt::black));
    painter.drawText(QPointF(label.x, label.y), forms::ToQString(label.text));
  }
  return image;
}

PlaneWindow::PlaneWindow(TForm1& form)
    : QWidget(&form, Qt::Tool),
      form_(form),
      units_(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                 ? lampe::Units::kImperial
                 : lampe::Units::kMetric) {
  setObjectName("PlaneWindow");
  auto* layout = new QVBoxLayout(this);
  auto* units = new QHBoxLayout;
  metric_ = new QRadioButton(this);
  imperial_ = new QRadioButton(this);
  metric_->setObjectName("Metric");
  imperial_->setObjectName("Imperial");
  (units_ == lampe::Units::kMetric ? metric_ : imperial_)->setChecked(true);
  connect(metric_, &QRadioButton::toggled, this, [this](bool on) {
    SetUnits(on ? lampe::Units::kMetric : lampe::Units::kImperial);
  });
  units->addWidget(metric_);
  units->addWidget(imperial_);
  units->addStretch();
  layout->addLayout(units);

  auto* figures = new QFormLayout;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    captions_[i] = new QLabel(this);
    fields_[i] = new TEdit(this);
    fields_[i]->setReadOnly(true);
    fields_[i]->setObjectName(QStringLiteral("Plane%1").arg(i + 1));
    captions_[i]->setBuddy(fields_[i]);
    if (i + 1 == fields_.size()) {
      wanted_field_ = new QLineEdit(this);
      wanted_field_->setObjectName("Wanted");
      connect(wanted_field_, &QLineEdit::returnPressed, this,
              [this] { SetWanted(forms::ToStdString(wanted_field_->text())); });
      auto* wanted_caption = new QLabel(this);
      wanted_caption->setObjectName("WantedCaption");
      wanted_caption->setBuddy(wanted_field_);
      figures->addRow(wanted_caption, wanted_field_);
    }
    figures->addRow(captions_[i], fields_[i]);
  }
  layout->addLayout(figures);

  table_ = new QTableWidget(0, lampe::kPlaneFigures, this);
  table_->setObjectName("ConeTable");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Room for the nine rows of a scale, and for the diagram below them.
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                           10 * table_->verticalHeader()->defaultSectionSize());
  layout->addWidget(table_, 1);
  diagram_ = new QLabel(this);
  diagram_->setObjectName("ConeDiagram");
  layout->addWidget(diagram_);

  auto* buttons = new QHBoxLayout;
  for (const char* format : {"csv", "svg", "png"}) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("Export%1").arg(QString(format).toUpper()));
    connect(button, &QPushButton::clicked, this, [this, format] { Export(format); });
    buttons->addWidget(button);
  }
  buttons->addStretch();
  layout->addLayout(buttons);
  Retranslate();
}

void PlaneWindow::Retranslate() {
  setWindowTitle(tr("Plan éclairé"));
  metric_->setText(tr("Métrique (m, m², lx)"));
  imperial_->setText(tr("Impérial (ft, ft², fc)"));
  findChild<QPushButton*>("ExportCSV")->setText(tr("Exporter le tableau (CSV)…"));
  findChild<QPushButton*>("ExportSVG")->setText(tr("Exporter le diagramme (SVG)…"));
  findChild<QPushButton*>("ExportPNG")->setText(tr("Exporter le diagramme (PNG)…"));
  const auto captions = lampe::PlaneCaptions(form_, units_);
  for (int i = 0; i < lampe::kPlaneFigures; ++i) captions_[i]->setText(forms::ToQString(captions[i]));
  table_->setHorizontalHeaderLabels([&] {
    QStringList labels;
    for (const std::string& caption : captions) labels << forms::ToQString(caption);
    return labels;
  }());
  findChild<QLabel*>("WantedCaption")
      ->setText(units_ == lampe::Units::kMetric ? tr("Éclairement voulu (lx)")
                                                : tr("Éclairement voulu (fc)"));
}

void PlaneWindow::SetUnits(lampe::Units units) {
  if (units == units_) return;
  units_ = units;
  (units == lampe::Units::kMetric ? metric_ : imperial_)->setChecked(true);
  Retranslate();
  Follow();
}

void PlaneWindow::SetWanted(const std::string& text) {
  const std::string problem = lampe::WantedIlluminanceProblem(form_, text);
  if (!problem.empty()) throw lampe::ERangeError(problem);
  wanted_ = text;
  wanted_field_->setText(forms::ToQString(text));
  Follow();
}

void PlaneWindow::Follow() {
  view_ = views_.Of(Unit1State().State(), form_, form_.TrackBar2->maximum(), units_, wanted_);
  const bool stale = form_.Edit7->OutOfDate() || form_.Edit8->OutOfDate();
  view_.out_of_date = stale;
  for (int i = 0; i < lampe::kPlaneFigures; ++i) {
    fields_[i]->SetText(view_.current[i]);
    fields_[i]->SetOutOfDate(stale && TakesResults(i));
  }
  QLabel* last_caption = captions_.back();
  last_caption->setText(wanted_.empty() ? QString()
                                        : forms::ToQString(lampe::WantedDistanceCaption(form_, units_, wanted_)));
  fields_.back()->SetText(view_.wanted_distance);
  fields_.back()->SetOutOfDate(stale);
  table_->setRowCount(static_cast<int>(view_.table.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const bool current = row == view_.current_row;
    auto* header = new QTableWidgetItem(current ? QStringLiteral("▶") : QString());
    header->setData(Qt::AccessibleTextRole, current ? tr("position en cours") : QString());
    table_->setVerticalHeaderItem(row, header);
    for (int column = 0; column < lampe::kPlaneFigures; ++column) {
      auto* item = new QTableWidgetItem(forms::ToQString(view_.table[row][column]));
      QFont font = item->font();
      font.setBold(current);
      item->setFont(font);
      if (stale && TakesResults(column)) {
        item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        item->setData(Qt::AccessibleDescriptionRole, QCoreApplication::translate("TEdit", "périmé"));
      }
      table_->setItem(row, column, item);
    }
  }
  if (isVisible()) {
    const QImage image = DiagramImage();
    diagram_->setPixmap(QPixmap::fromImage(image.scaledToWidth(450, Qt::SmoothTransformation)));
    diagram_->setAccessibleName(forms::ToQString(
        lampe::ConeDiagramOf(view_, form_, units_).title));
    diagram_->setAccessibleDescription(stale ? QCoreApplication::translate("TEdit", "périmé") : QString());
  }
}

std::string PlaneWindow::CsvText() const {
  return lampe::PlaneTableCsv(view_, form_, units_, lampe::DecimalSeparator());
}

std::string PlaneWindow::SvgText() const {
  return lampe::SvgOf(lampe::ConeDiagramOf(view_, form_, units_));
}

QImage PlaneWindow::DiagramImage() const {
  return PaintConeDiagram(lampe::ConeDiagramOf(view_, form_, units_));
}

void PlaneWindow::Export(const char* format) {
  const QString suffix = QString::fromLatin1(format);
  // A picture shows its figures with no mark that lasts: none of figures out of date.
  Follow();
  if (view_.out_of_date && suffix != QLatin1String("csv")) {
    Application->ShowException(lampe::Exception(lampe::NothingToExport(form_)));
    return;
  }
  const QString file = QFileDialog::getSaveFileName(
      this, windowTitle(), QStringLiteral("lampe.") + suffix,
      suffix.toUpper() + QStringLiteral(" (*.") + suffix + QLatin1Char(')'));
  if (file.isEmpty()) return;
  const QString failure =
      suffix == QLatin1String("png")
          ? forms::SaveWhole(file, DiagramImage(), "png")
          : forms::SaveWhole(file, QByteArray::fromStdString(suffix == QLatin1String("csv") ? CsvText()
                                                                                           : SvgText()));
  if (!failure.isEmpty()) QMessageBox::warning(this, windowTitle(), forms::CannotWrite(file, failure));
}

void PlaneWindow::showEvent(QShowEvent* event) {
  // The first time, beside the form on the side where the screen has room.
  if (!placed_) {
    placed_ = true;
    const QRect form = form_.FrameRect();
    const QRect area = form_.screen()->availableGeometry();
    const QSize size = frameGeometry().size().expandedTo(sizeHint());
    QPoint at(form.right() + 8, form.top());
    if (at.x() + size.width() > area.right() && form.left() - 8 - size.width() >= area.left()) {
      at.setX(form.left() - 8 - size.width());
    }
    move(forms::PositionWithin(QRect(at, size), area));
  }
  QWidget::showEvent(event);
  Follow();
}
