// The main window: the inputs of one solve on its side panel, the plan's block list, the 3D
// view of the plan, and the handlers that tie them to the packing engine.
//
// The side panel's controls come from the form frmcb3.ui and are members of the window by
// their form names (nbxCartonLength, qB0, Switch1, ...). Every handler runs synchronously on
// the user-interface thread; handlers re-enter one another only through the change signals of
// controls that the window writes itself.
#pragma once

#include <QFrame>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/plan.h"
#include "engine/solve.h"
#include "engine/task.h"
#include "engine/value_types.h"
#include "toolkit/camera_light.h"
#include "toolkit/form3d.h"
#include "toolkit/material_source.h"
#include "toolkit/shape3d.h"
#include "ui_frmcb3.h"
#include "window/plan_scene.h"
#include "window/standard_texts.h"

class QCheckBox;
class QEvent;
class QRadioButton;
class QShowEvent;

class TFrmCB3 : public TForm3D, public Ui::TFRMCB3 {
    Q_OBJECT

public:
    // The language at start follows the program's own path (isEnglishUi).
    explicit TFrmCB3(QWidget* owner = nullptr);
    // The same window, choosing its start-up language from programPath.
    TFrmCB3(QWidget* owner, const QString& programPath);
    ~TFrmCB3() override;

    // The form's 3D components, owned by the form, and the side panel that holds the controls.
    TCamera* Camera1 = nullptr;
    TLight* Light1 = nullptr;
    TStrokeCube* scbContainer = nullptr;
    TLightMaterialSource* msYellow = nullptr;
    TLightMaterialSource* msGreen = nullptr;
    TLightMaterialSource* msWhite = nullptr;
    TColorMaterialSource* ColorBlue = nullptr;
    TColorMaterialSource* ColorYellow = nullptr;
    QWidget* Layer3D1 = nullptr;
    QFrame* Panel1 = nullptr;

    // Published event handlers.
    void Form3DCreate();
    void Form3DShow();
    void nbxContainerLengthChange();
    void nbxContainerWidthChange();
    void nbxContainerHeightChange();
    void nbxCartonLengthChange();
    void nbxCartonWidthChange();
    void nbxCartonHeightChange();
    void cbxQuChange();
    void cbxDepth3Change();
    void nbxCartonNumberChange();
    void nbxCartonNumberMouseWheel();
    void nbxCartonNumberMouseDown();
    void nbxCartonNumberMouseUp();
    void rbnFRONTChange();
    void rbnRIGHTChange();
    void rbnDOWNChange();
    void qB0Change();
    void qB1Change();
    void qB2Change();
    void qB3Change();
    void qB4Change();
    void qB5Change();
    void qB6Change();
    void qB7Change();
    void qB8Change();
    void qB9Change();
    void Switch1Switch();
    void cbnHelpClick();
    void Form3DMouseDown(TMouseButton button, TShiftState shift, float x, float y);
    void Form3DMouseMove(TShiftState shift, float x, float y);
    void Form3DMouseWheel(TShiftState shift, int wheelDelta, bool& handled);

    // Sets the caption, the texts of the controls and Qt's own texts (the standard menus) in
    // the language Switch1 selects (on: English, off: Chinese).
    void applyLanguage();

protected:
    void showEvent(QShowEvent* event) override;
    void onMouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void onMouseMove(TShiftState shift, float x, float y) override;
    void onMouseWheel(TShiftState shift, int wheel_delta, bool& handled) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the window's private state in tests.
    friend struct FrmCB3TestAccess;

    // Form set-up: the 3D components, the side panel and the wiring of the handlers.
    void createComponents();
    void placeSidePanel();
    void connectHandlers();

    // Solve driver.
    void recompute();
    void recomputeWholeContainer();
    void recomputeForLoadingSide(const QRadioButton* side);
    bool solvePlan();
    void clearPlan(int kind);
    void showPlan();
    engine::SolveInputs readInputs() const;
    void keepSolution(engine::Solution solved, const engine::SolveInputs& inputs);
    void deleteTask();
    // Front before Down before Right: with no button checked the load starts from the right.
    engine::LoadingSide loadingSide() const {
        if (rbnFRONT->isChecked()) return engine::LoadingSide::Front;
        return rbnDOWN->isChecked() ? engine::LoadingSide::Down : engine::LoadingSide::Right;
    }
    void setLoadingSidesVisible(bool visible);
    void publishBlockList();
    void hideBlockBoxes();
    std::array<QCheckBox*, 10> blockBoxes() const;
    void showBlockListCaption();
    void showLimitNotice(const QString& notice);

    // Scene.
    void buildScene();
    // The ticks of the block list's boxes, in block order.
    std::vector<bool> blockTicks() const;
    void shiftOutlineWithCamera();

    std::int16_t containerWidth = 0;
    std::int16_t containerHeight = 0;
    std::int16_t containerLength = 0;
    std::int16_t cartonLength = 0;
    std::int16_t cartonWidth = 0;
    std::int16_t cartonHeight = 0;
    bool upright = false;
    bool deeperSearch = false;
    std::uint16_t number = 0;
    std::uint16_t maxNumber = 0;
    std::unique_ptr<engine::T> task;
    std::unique_ptr<engine::Kt> request;
    std::unique_ptr<engine::St> space;
    engine::Plan plan;
    bool wholeContainer = false;
    bool writingBack = false;
    // The plan's 3D scene in scbContainer.
    std::unique_ptr<PlanScene> scene;
    float scale = 0;
    float shiftFactor = 0;
    QPointF lastMouse;
    QString programPath;
    // The wheel delta short of a whole notch, kept for the next wheel event.
    int wheelPending = 0;
    StandardTexts standardTexts;
};

// The one main window while the program runs.
extern TFrmCB3* FrmCB3;
