#pragma once
// What showing a frame takes: a frame like the one shown before is neither uploaded nor
// scaled again, unless the window system asks for the window to be painted again.
class FramePresenter {
  public:
    enum class Work {
        nothing,
        repaint,         // the frame shown before, on the whole window again
        upload_changes,  // the rows that changed, where the window shows the frame before
        upload,          // the whole frame, on the whole window
    };
    // changed: whether the frame differs from the one presented before it.
    Work next(bool changed);
    // The window was exposed, resized or shown again: paint it at the next frame.
    void repaint();
    // The renderer lost its texture: upload the next frame whatever it holds.
    void forget();

  private:
    bool uploaded_ = false;
    bool repaint_ = false;
};
