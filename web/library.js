// The page's side of the program: the few calls it makes into the document,
// and the events it hands back to the program (Main.cpp's exports). The
// program knows each element by its place in $novelion.elements.

// The runtime's string helpers that a call uses, for its deps. Debian 13's
// emscripten (3.1.69) keeps in the page only the helpers some call asks
// for, and a call whose helper was left out fails when it is made; 3.1.6
// (Debian 12's) has them all in its runtime, where none is to be named.
var novelionHelpers = function () {
  return [].filter.call(arguments, function (name) { return name in LibraryManager.library; });
};

mergeInto(LibraryManager.library, {
  $novelion: { elements: [], fits: [], timer: 0, audio: null, help: null, back: null },
  // The style sheet's font is fetched early (the page preloads it) but
  // made ready only once some text asks for it, which would be the first
  // layout after the form is built; asked for as the script starts, it is
  // ready by then, and the form is laid out once, in its own font.
  // (A font that fails is the style sheet's fallback, as without this.)
  // The face of the full-width forms that only typing brings (its
  // unicode-range says which) is left for the browser to fetch if they
  // are typed.
  // The page's service worker keeps its files for playing offline; asked
  // for once the page has loaded, it takes nothing from the first frame.
  $novelion__postset: 'document.fonts.forEach(function (face) {'
    + ' if (face.unicodeRange == "U+0-10FFFF") face.load().catch(function () {}); });'
    + 'if (navigator.serviceWorker) addEventListener("load", function () {'
    + ' navigator.serviceWorker.register("novelion-sw.js").catch(function () {}); });',

  novelion_make__deps: ['$novelion'].concat(novelionHelpers('$UTF8ToString')),
  novelion_make: function (tag, parent, control) {
    var element = document.createElement(UTF8ToString(tag));
    control = UTF8ToString(control);
    if (control)
      element.dataset.control = control;
    (parent < 0 ? document.body : novelion.elements[parent]).appendChild(element);
    return novelion.elements.push(element) - 1;
  },

  novelion_attribute__deps: ['$novelion'].concat(novelionHelpers('$UTF8ToString')),
  novelion_attribute: function (element, name, value) {
    novelion.elements[element].setAttribute(UTF8ToString(name), UTF8ToString(value));
  },

  novelion_style__deps: ['$novelion'].concat(novelionHelpers('$UTF8ToString')),
  novelion_style: function (element, property, value) {
    novelion.elements[element].style.setProperty(UTF8ToString(property), UTF8ToString(value));
  },

  // Numbers, not texts: the form's two hundred boxes are placed with no
  // text to decode and no property name to look up.
  novelion_place__deps: ['$novelion'],
  novelion_place: function (element, left, top, width, height) {
    var style = novelion.elements[element].style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },

  // An input's value is set only when it differs, so that the caret stays.
  novelion_text__deps: ['$novelion'].concat(novelionHelpers('$UTF8ToString')),
  novelion_text: function (element, text) {
    element = novelion.elements[element];
    text = UTF8ToString(text);
    if (element.localName == 'input') {
      if (element.value != text)
        element.value = text;
    } else {
      element.textContent = text;
    }
  },

  novelion_shown__deps: ['$novelion'],
  novelion_shown: function (element, shown) {
    novelion.elements[element].hidden = !shown;
  },

  novelion_markup__deps: ['$novelion'].concat(novelionHelpers('$UTF8ToString')),
  novelion_markup: function (element, markup) {
    novelion.elements[element].innerHTML = UTF8ToString(markup);
  },

  novelion_focus__deps: ['$novelion'],
  novelion_focus: function (element) {
    novelion.elements[element].focus();
  },

  // What BrowserDom.h's page::Listen bits ask for.
  novelion_listen__deps: ['$novelion'].concat(novelionHelpers('$stringToUTF8')),
  novelion_listen: function (handle, what) {
    var element = novelion.elements[handle];
    element.addEventListener('pointerdown', function (event) {
      // A press that would move the focus (a mouse's, a touch's compatible
      // mouse events) does not.
      if (what & 4)
        event.preventDefault();
      if (what & 1)
        _novelion_pressed(handle);
    });
    if (what & 2)
      element.addEventListener('click', function () { _novelion_clicked(handle); });
    if (what & 8)
      element.addEventListener('input', function () {
        stringToUTF8(element.value, _novelion_text_buffer(), 4096);
        _novelion_typed(handle);
      });
    if (what & 16)
      element.addEventListener('focus', function () { _novelion_focused(handle); });
  },

  novelion_start__deps: ['$novelion'],
  novelion_start: function (handle) {
    var form = novelion.elements[handle];
    form.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    // The keys as form::Key numbers: the arrows, Space, Enter, a digit (6),
    // F1, F2, Esc; anything else is 10.
    var keys = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', ' ', 'Enter', '', 'F1', 'F2', 'Escape'];
    document.addEventListener('keydown', function (event) {
      var key = keys.indexOf(event.key), digit = 0, focus = document.activeElement;
      // Never the browser's help.
      if (key == 7)
        event.preventDefault();
      // The help dialog's keys are its own; an input method's are its own.
      if ((novelion.help && novelion.help.open) || event.isComposing || event.keyCode == 229)
        return;
      if (key < 0 && /^[0-9]$/.test(event.key)) {
        key = 6;
        digit = +event.key;
      }
      if (_novelion_key(novelion.elements.indexOf(focus), key < 0 ? 10 : key, digit, event.repeat,
                        event.shiftKey || event.ctrlKey || event.altKey || event.metaKey)
          // The arrows never scroll the page, outside a text box's caret.
          || (key >= 0 && key < 4 && focus.localName != 'input'))
        event.preventDefault();
    }, true);
    // The program lays the form out for the viewport: on a phone held
    // upright, too narrow for the whole form at a size a finger can use,
    // in bands one above the other, the page scrolling (0); elsewhere as
    // laid out, zoomed down where the viewport is smaller than the form,
    // laid out again at that size so its text stays sharp (the style sheet
    // centres it), and at its own size where there is room. The viewport
    // is read as it is, asking for no layout before the font has come.
    var fit = function () {
      var scale = _novelion_arrange(innerWidth, innerHeight);
      document.documentElement.classList.toggle('phone', !scale);
      form.style.zoom = scale && scale < 1 ? scale : '';
    };
    addEventListener('resize', fit);
    fit();
  },

  // A label kept to `lines` lines, as the desktop fits it: where its font
  // runs wider than the caption's box, the letters are closed up in quarter
  // pixels; on one line by the shortfall shared out among them, on more by
  // trying, a step at a time, no tighter than 1.5 pixels.
  novelion_fit__deps: ['$novelion'],
  novelion_fit: function (element, lines) {
    novelion.fits.push([novelion.elements[element], lines]);
  },

  // Ready once the font has come and the labels are fitted in it: the
  // first frame as it stays. Every label is measured first and then written
  // to, so that the browser lays the form out once for all of them; only a
  // label of several lines that runs over is laid out again, a step at a
  // time. The focus goes into its box at once, before the page has loaded,
  // not after the font; without scrolling it into view, which would lay the
  // form out, in the fallback font if the font is not ready yet (the whole
  // form is in view, fitted to the viewport).
  novelion_ready__deps: ['$novelion'],
  novelion_ready: function (focus) {
    novelion.elements[focus].focus({ preventScroll: true });
    document.fonts.ready.then(function () {
      // In the label's own pixels, also while it is scaled to the viewport
      // or zoomed with its band of a phone's layout: its drawn width
      // against the width the program gave it.
      var measured = novelion.fits.map(function (fit) {
        var label = fit[0], range = document.createRange(), drawn = label.getBoundingClientRect().width;
        var scale = drawn / parseFloat(label.style.width);
        range.selectNodeContents(label);
        var lines = function () {
          var tops = {};
          [].forEach.call(range.getClientRects(), function (r) { tops[Math.round(r.top)] = 1; });
          return Object.keys(tops).length;
        };
        return { label: label, lines: lines, most: fit[1],
                 short: fit[1] == 1 ? (drawn - range.getBoundingClientRect().width) / scale : 0,
                 over: fit[1] != 1 && lines() > fit[1] };
      });
      measured.forEach(function (m) {
        if (m.most == 1)
          m.label.style.letterSpacing = (m.short < 0 ? Math.floor(m.short / m.label.textContent.length * 4) / 4 : 0) + 'px';
      });
      measured.forEach(function (m) {
        for (var spacing = 0; m.over && spacing > -1.5; m.over = m.lines() > m.most)
          m.label.style.letterSpacing = (spacing -= 0.25) + 'px';
      });
      document.documentElement.dataset.ready = '1';
    });
  },

  // The same words said again are said again. A region that does not
  // change is not read, and Orca 43 passes over an insertion of the very
  // text it was last given, however long ago (emptying the region in
  // between does not help), a text box's own new text among them: a number
  // stepped in its box would go unheard. So the words carry a no-break
  // space at their end, which no voice says and no box holds, and go
  // without it every other time they are the same as the region's.
  novelion_announce__deps: ['$novelion'].concat(novelionHelpers('$UTF8ToString')),
  novelion_announce: function (text) {
    var news = document.getElementById('news');
    text = UTF8ToString(text);
    news.textContent = news.textContent == text + '\u00a0' ? text : text + '\u00a0';
  },

  novelion_timer__deps: ['$novelion'],
  novelion_timer: function (on) {
    clearInterval(novelion.timer);
    novelion.timer = on ? setInterval(_novelion_tick, 1000) : 0;
  },

  // A short soft tone about as long as a sound theme's bell, faded in and
  // out so that it does not click. The audio is made on the first alert,
  // which a click or a key gives, as a page may start sound only then. A
  // browser without Web Audio stays silent.
  novelion_tone__deps: ['$novelion'],
  novelion_tone: function (delay) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context)
      return;
    var audio = novelion.audio = novelion.audio || new Context();
    if (audio.state == 'suspended')
      audio.resume();
    var start = audio.currentTime + delay / 1000, tone = audio.createOscillator(), level = audio.createGain();
    tone.frequency.value = 880;
    level.gain.setValueAtTime(0, start);
    level.gain.linearRampToValueAtTime(0.2, start + 0.005);
    level.gain.exponentialRampToValueAtTime(0.001, start + 0.13);
    tone.connect(level);
    level.connect(audio.destination);
    tone.start(start);
    tone.stop(start + 0.14);
  },

  // F1's help: a modal dialog whose lines are a list, one line an option,
  // so that a screen reader reads the line the arrows move to. Made when
  // first asked for; Esc closes it, as its one button does, and the focus
  // goes back to where it was.
  novelion_help__deps: ['$novelion'].concat(novelionHelpers('$UTF8ToString')),
  novelion_help: function (title, close, lines) {
    var dialog = novelion.help;
    if (!dialog) {
      dialog = novelion.help = document.createElement('dialog');
      dialog.id = 'help';
      title = UTF8ToString(title);
      dialog.setAttribute('aria-label', title);
      var list = dialog.appendChild(document.createElement('ul'));
      list.setAttribute('role', 'listbox');
      list.setAttribute('aria-label', title);
      UTF8ToString(lines).split('\n').forEach(function (line) {
        var item = list.appendChild(document.createElement('li'));
        item.setAttribute('role', 'option');
        item.tabIndex = -1;
        item.textContent = line;
        item.addEventListener('focus', function () {
          [].forEach.call(list.children, function (other) { other.setAttribute('aria-selected', other == item); });
        });
      });
      list.addEventListener('keydown', function (event) {
        var items = list.children, at = [].indexOf.call(items, document.activeElement);
        var to = { ArrowUp: at - 1, ArrowDown: at + 1, Home: 0, End: items.length - 1 }[event.key];
        if (to !== undefined) {
          event.preventDefault();
          if (items[to])
            items[to].focus();
        }
      });
      var button = dialog.appendChild(document.createElement('button'));
      button.textContent = UTF8ToString(close);
      button.addEventListener('click', function () { dialog.close(); });
      dialog.addEventListener('close', function () {
        if (novelion.back)
          novelion.back.focus();
      });
      document.body.appendChild(dialog);
    }
    if (dialog.open)
      return;
    novelion.back = document.activeElement;
    dialog.showModal();
    dialog.querySelector('li').focus();
  },
});
