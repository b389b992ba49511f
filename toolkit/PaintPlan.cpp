/*
 * Turns repaint areas into an ordered list of fill, picture and label steps, then plays them on
 * the back end. The planner stacks layers bottom-first: the back colour, the form's picture at the
 * origin, then visible picture boxes in stored order. Each area is split so that every pixel is
 * painted by its topmost layer, and labels are drawn over each piece they touch.
 */
#include "toolkit/PaintPlan.h"

#include <span>

#include "toolkit/Form.h"

namespace toolkit {

namespace {

// A picture layer; the bottom layer, without a picture, is the back colour,
// which reaches everywhere.
struct Layer {
    PixelRect place;
    const Picture* picture = nullptr;
};

class Planner {
public:
    explicit Planner(const Form& form) : form_(form), backColour_(decodeColour(form.description().backColor))
    {
        layers_.push_back({});
        if (const Picture* background = form.background())
            layers_.push_back({{0, 0, background->width(), background->height()}, background});
        for (const auto& box : form.pictureBoxes())
            if (box->Visible())
                layers_.push_back({box->pixelRect(), &box->picture()});
    }

    void plan(const PixelRect& area) { planPiece(area, layers_); }

    std::vector<PaintStep> steps;

private:
    void planPiece(const PixelRect& area, std::span<const Layer> layers)
    {
        // Layer 0 is the back colour with an empty place, so the search stops there when nothing
        // else overlaps. That layer covers the whole area, so subtract leaves nothing and the
        // recursion ends.
        std::size_t top = layers.size() - 1;
        while (top > 0 && intersection(layers[top].place, area).empty())
            --top;
        const Layer& layer = layers[top];
        // Example: for area {0,0,100,100} and one box at {20,20,30,30}, the box is painted over
        // {20,20,30,30}, and the four bands around it are planned against the layers below.
        PixelRect covered = layer.picture ? intersection(layer.place, area) : area;
        if (layer.picture)
            steps.push_back({.kind = PaintStep::Kind::Picture, .clip = covered, .picture = layer.picture,
                             .x = layer.place.x, .y = layer.place.y});
        else
            steps.push_back({.kind = PaintStep::Kind::Fill, .clip = covered, .colour = backColour_});
        // Labels follow the piece's own picture or fill, so they land on top of it. A label
        // spanning several pieces gets steps for each, clipped to that piece.
        planLabels(covered);
        // Nothing above this layer reaches into the area, so the rest of it
        // shows only what lies below.
        for (const PixelRect& rest : subtract(area, covered))
            planPiece(rest, layers.first(top));
    }

    void planLabels(const PixelRect& piece)
    {
        for (const auto& label : form_.labels()) {
            PixelRect clip = intersection(label->pixelRect(), piece);
            if (clip.empty())
                continue;
            const LabelDescription& description = label->description();
            // backStyle 0 is transparent, so only the text step is added.
            if (description.backStyle != 0)
                steps.push_back({.kind = PaintStep::Kind::Fill, .clip = clip,
                                 .colour = decodeColour(description.backColor)});
            steps.push_back({.kind = PaintStep::Kind::Label, .clip = clip,
                             .colour = decodeColour(description.foreColor), .label = label.get()});
        }
    }

    const Form& form_;
    Rgb backColour_;
    std::vector<Layer> layers_;
};

}  // namespace

std::vector<PaintStep> planPaint(const Form& form, const std::vector<PixelRect>& areas)
{
    Planner planner(form);
    for (const PixelRect& area : areas)
        planner.plan(area);
    return std::move(planner.steps);
}

void paint(Backend& backend, const std::vector<PaintStep>& steps, const std::vector<PixelRect>& areas)
{
    for (const PaintStep& step : steps) {
        switch (step.kind) {
        case PaintStep::Kind::Fill:
            backend.fill(step.clip, step.colour);
            break;
        case PaintStep::Kind::Picture:
            backend.drawPicture(step.clip, *step.picture, step.x, step.y);
            break;
        case PaintStep::Kind::Label:
            backend.drawLabel(step.clip, *step.label, step.colour);
            break;
        }
    }
    // present runs once after all steps, and only when there is something to show.
    if (!areas.empty())
        backend.present(areas);
}

}  // namespace toolkit
