// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The page's menus. The form's context menu: a right click, a long press or
// the menu key where no field has a menu of its own opens it at the pointer
// (or the focused control). The header's menu button opens the page's menu
// under it, by a click, a tap, Return, Space or Down. In a menu, Up and Down
// move between its entries, Home and End go to the ends, Return or a click
// takes one, Escape or a click elsewhere closes it and gives the focus back.
(function () {
  'use strict';

  class Menu {
    // entries: [{label, act, lang, checked}]: `lang` the language of the
    // label when it is not the page's; `checked` makes it a radio entry.
    constructor(id, entries) {
      const menu = document.createElement('div');
      menu.id = id;
      menu.className = 'menu';
      menu.setAttribute('role', 'menu');
      menu.hidden = true;
      this.items = entries.map(({ label, act, lang, checked }) => {
        const item = document.createElement('button');
        item.type = 'button';
        item.setAttribute('role', checked === undefined ? 'menuitem' : 'menuitemradio');
        if (checked !== undefined) item.setAttribute('aria-checked', String(checked));
        if (lang) item.lang = lang;
        item.tabIndex = -1;
        item.textContent = label;
        item.addEventListener('click', () => {
          this.close();
          act();
        });
        menu.append(item);
        return item;
      });
      menu.addEventListener('keydown', (event) => this.key(event));
      menu.addEventListener('focusout', (event) => {
        if (!menu.contains(event.relatedTarget) && event.relatedTarget !== this.button) this.close();
      });
      // In the page's banner, so that it lies within a landmark; placed
      // in the page's coordinates all the same.
      document.getElementById('header').append(menu);
      this.menu = menu;
      this.button = null;
    }

    // Opens over `area`, except in its text fields.
    openOnContextMenu(area) {
      area.addEventListener('contextmenu', (event) => {
        if (event.target.closest('input')) return;  // the browser's, as a field's own
        event.preventDefault();
        const from = event.clientX || event.clientY ? event : event.target.getBoundingClientRect();
        this.open(from.clientX ?? from.left, from.clientY ?? from.bottom);
      });
    }

    // Opens under `button`, which says whether it is open.
    openFrom(button) {
      this.button = button;
      button.setAttribute('aria-controls', this.menu.id);
      const openUnder = () => {
        const box = button.getBoundingClientRect();
        this.open(box.right - this.menu.offsetWidth, box.bottom);
      };
      button.addEventListener('click', () => (this.menu.hidden ? openUnder() : this.close()));
      button.addEventListener('keydown', (event) => {
        if (event.key !== 'ArrowDown' || !this.menu.hidden) return;
        event.preventDefault();
        openUnder();
      });
    }

    open(x, y) {
      this.returnTo = this.button || document.activeElement;
      this.menu.hidden = false;
      if (this.button) this.button.setAttribute('aria-expanded', 'true');
      const box = this.menu.getBoundingClientRect();
      this.menu.style.left = Math.max(0, Math.min(x, window.innerWidth - box.width)) + window.scrollX + 'px';
      this.menu.style.top = Math.max(0, Math.min(y, window.innerHeight - box.height)) + window.scrollY + 'px';
      this.items[0].focus({ preventScroll: true });
    }

    close() {
      if (this.menu.hidden) return;
      this.menu.hidden = true;
      if (this.button) this.button.setAttribute('aria-expanded', 'false');
      if (this.returnTo && document.contains(this.returnTo)) this.returnTo.focus({ preventScroll: true });
    }

    key(event) {
      const at = this.items.indexOf(document.activeElement);
      const last = this.items.length - 1;
      if (event.key === 'Escape') this.close();
      else if (event.key === 'ArrowDown') this.items[at === last ? 0 : at + 1].focus();
      else if (event.key === 'ArrowUp') this.items[at <= 0 ? last : at - 1].focus();
      else if (event.key === 'Home') this.items[0].focus();
      else if (event.key === 'End') this.items[last].focus();
      else if (event.key === 'Tab') this.close();
      else return;
      if (event.key !== 'Tab') event.preventDefault();
    }
  }

  window.LampeMenu = Menu;
})();
