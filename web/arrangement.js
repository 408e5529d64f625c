// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// How the designed form folds into a column on a narrow or touch screen: rules
// over the control table of the Designer layout, never a second placed copy.
//   - inputs: the fields the design gives a text, which the user types;
//   - sliders, in tab order, each with its readout (the nearest field above
//     it whose centre lies within the slider's span, and whose caption names
//     the slider too) and the buttons that stand nearest above it;
//   - options: the check boxes, in tab order;
//   - results: every other field, in tab order.
// Each field comes with its caption, the label whose buddy it is.
(function () {
  'use strict';

  const centre = (g) => g.x + g.width / 2;
  const bottom = (g) => g.y + g.height;

  // True when `control` stands above `slider`, its centre within the slider's span.
  function standsAbove(control, slider) {
    const c = control.geometry, s = slider.geometry;
    return bottom(c) <= s.y && centre(c) >= s.x && centre(c) <= s.x + s.width;
  }

  // The one of `candidates` standing nearest above `slider`, or undefined.
  function nearestAbove(candidates, slider) {
    return candidates.filter((c) => standsAbove(c, slider))
      .sort((a, b) => bottom(b.geometry) - bottom(a.geometry))[0];
  }

  // The one of `sliders` that `control` stands nearest above, or undefined.
  function nearestBelow(sliders, control) {
    return sliders.filter((s) => standsAbove(control, s)).sort((a, b) => a.geometry.y - b.geometry.y)[0];
  }

  function arrange(layout) {
    const byName = Object.fromEntries(layout.controls.map((c) => [c.name, c]));
    const inTabOrder = layout.tabOrder.map((name) => byName[name]);
    const captionOf = {};
    for (const c of layout.controls) if (c.kind === 'TStaticText' && c.buddy) captionOf[c.buddy] = c.name;
    const edits = inTabOrder.filter((c) => c.kind === 'TEdit');
    const sliders = inTabOrder.filter((c) => c.kind === 'TTrackBar');
    const buttons = inTabOrder.filter((c) => c.kind === 'TButton');
    const field = (c) => ({ field: c.name, caption: captionOf[c.name] });

    const inputs = edits.filter((c) => c.text);
    const groups = sliders.map((slider) => {
      const readout = nearestAbove(edits.filter((c) => !c.text), slider);
      return {
        slider: slider.name,
        readout: readout ? readout.name : null,
        caption: readout ? captionOf[readout.name] : null,
        buttons: buttons.filter((b) => nearestBelow(sliders, b) === slider).map((b) => b.name),
      };
    });
    const readouts = new Set(groups.map((g) => g.readout));
    return {
      inputs: inputs.map(field),
      sliders: groups,
      options: inTabOrder.filter((c) => c.kind === 'TCheckBox').map((c) => c.name),
      results: edits.filter((c) => !c.text && !readouts.has(c.name)).map(field),
    };
  }

  window.LampeArrangement = { arrange };
})();
