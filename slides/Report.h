#pragma once

#include <QWidget>

// The document of the lessons, a short annual report, as one page: in the word processor before
// it is printed and in the PDF viewer after. The page keeps a band free of text between its
// sections, where the tutorial flashes its caption.
class ReportPage : public QWidget
{
public:
    explicit ReportPage(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
