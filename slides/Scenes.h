#pragma once

#include "Chrome.h"

// Windows that several slides show, each built onto a scene at its fixed place.

// The parts of the word processor's window that dialogs stand over.
struct WriterWindow
{
    QWidget *toolBar;
    QWidget *page;
    QWidget *statusBar;
};
WriterWindow buildWriterWindow(Scene &scene, Scene::Focus focus);
// The print dialog of the word processor, with the Folvane printer chosen.
void buildPrintDialog(Scene &scene, Scene::Focus focus);
