#pragma once

#include <QWidget>

#include "engine/run_data.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace bulex::ui {

// frmOptions: how the gluing stage writes its tables, and whether a run writes the minimal
// conjunctive forms too. A click on an option takes effect at once; the window is only hidden,
// so it shows the choice in force when opened again.
class OptionsWindow : public QWidget {
    Q_OBJECT

public:
    explicit OptionsWindow(QWidget* parent = nullptr);

    GluingOutputMode Mode() const { return mode_; }
    bool ConjunctiveForms() const;

    QRadioButton* Option1() const { return Option1_; }
    QRadioButton* Option2() const { return Option2_; }
    QCheckBox* ChkCnf() const { return chkCnf_; }
    QPushButton* CmdClose() const { return cmdClose_; }

signals:
    // "&OK", and closing from the title bar: the window is hidden.
    void dismissed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GluingOutputMode mode_ = GluingOutputMode::Short;
    QGroupBox* frameSkl_;
    QRadioButton* Option1_;
    QRadioButton* Option2_;
    QLabel* Label1_;
    QCheckBox* chkCnf_;
    QPushButton* cmdClose_;
};

}  // namespace bulex::ui
