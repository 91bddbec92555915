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
