// The tests' watchers, run before the page's own script (harness.mjs puts
// this file first in the page's head). They only look: each passes every
// call and event on unchanged.
'use strict';
// The page's alerts, counted at the Web Audio API: one started source is
// one tone. The contexts it makes are kept, to see that the browser lets
// them sound (a context left suspended plays nothing, started or not).
window.__novelionAlerts = 0;
window.__novelionAudio = [];
if (window.AudioContext) {
  const Context = window.AudioContext;
  window.AudioContext = class extends Context {
    constructor(...args) { super(...args); window.__novelionAudio.push(this); }
  };
}
if (window.AudioScheduledSourceNode) {
  const start = AudioScheduledSourceNode.prototype.start;
  AudioScheduledSourceNode.prototype.start = function (...args) {
    window.__novelionAlerts += 1;
    return start.apply(this, args);
  };
}
// Every keydown, with whether the page kept it from the browser; every
// contextmenu, with whether the page prevented the browser's menu. Read once
// the event has been everywhere it goes; captured before the page's own
// handlers, which may stop it.
window.__novelionKeys = [];
window.__novelionMenus = [];
window.__novelionViolations = [];
addEventListener('keydown', e => setTimeout(() => window.__novelionKeys.push([e.key, e.defaultPrevented])), true);
addEventListener('contextmenu', e => setTimeout(() => window.__novelionMenus.push(e.defaultPrevented)), true);
// What the page's Content-Security-Policy refused.
addEventListener('securitypolicyviolation', e => window.__novelionViolations.push(`${e.violatedDirective} ${e.blockedURI}`), true);
// Where the focus is when the document has loaded: a screen reader decides
// then whether to read the page from its top, in its browse mode.
window.__novelionFocusAtLoad = null;
addEventListener('load', () => {
  const focus = document.activeElement;
  window.__novelionFocusAtLoad = focus?.closest('[data-control]')?.dataset.control ?? focus?.localName;
});
// Where an element is drawn, in the viewport's CSS pixels. Chromium and
// Firefox give it so with the CSS zoom of the element and of what holds
// it; WebKit gives a zoomed element's rectangle in its own zoomed pixels
// (a form zoomed to half is said to be its whole size, at twice its
// distance from the viewport's corner): tried once on a probe, and scaled
// back there.
window.__novelionDrawn = element => {
  if (window.__novelionZoomReported === undefined) {
    const probe = document.body.appendChild(document.createElement('div'));
    probe.style.cssText = 'position: absolute; width: 10px; height: 10px; zoom: 2';
    window.__novelionZoomReported = probe.getBoundingClientRect().width > 15;
    probe.remove();
  }
  const r = element.getBoundingClientRect();
  let zoom = 1;
  for (let e = element; e && !window.__novelionZoomReported; e = e.parentElement)
    zoom *= parseFloat(getComputedStyle(e).zoom) || 1;
  return { x: r.x * zoom, y: r.y * zoom, width: r.width * zoom, height: r.height * zoom };
};
