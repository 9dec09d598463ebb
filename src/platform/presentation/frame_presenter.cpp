/*
 * Picks the least work that shows a frame, from what the texture holds and whether the window
 * needs painting.
 */
#include "platform/presentation/frame_presenter.h"

FramePresenter::Work FramePresenter::next(bool changed) {
    if (changed || !uploaded_) {
        // A pending repaint turns a partial upload into a full one.
        const Work work = uploaded_ && !repaint_ ? Work::upload_changes : Work::upload;
        uploaded_ = true;
        repaint_ = false;
        return work;
    }
    if (repaint_) {
        repaint_ = false;
        return Work::repaint;
    }
    return Work::nothing;
}

void FramePresenter::repaint() {
    repaint_ = true;
}

void FramePresenter::forget() {
    uploaded_ = false;
}
