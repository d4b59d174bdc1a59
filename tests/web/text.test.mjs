// The name entry's limit of 20 characters holds in the page however the text comes: typed on the
// keyboard, pasted, or as characters the field counts twice (an emoji is two UTF-16 units).
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {ask, open, script, skipReason, tap, throughLoading} from './harness.mjs';

describe('the page\'s text field', {skip: skipReason || false}, () => {
  let site;
  before(async () => { site = await open(); });
  after(async () => { await site?.close(); });

  test('keeps the name entry to its 20 characters, pasted, typed or wide', async () => {
    const page = await site.page('?seed=1&clock=12:00&still', {main: false});
    await script(page, throughLoading);
    assert.equal(await ask(page, 'scene'), '1');
    await tap(page, 'EneterInformationManager.inputField');
    await page.waitForSelector('#typing', {state: 'visible'});
    const shown = () => ask(page, 'text EneterInformationManager.inputField');
    const field = () => page.inputValue('#typing');

    await page.keyboard.insertText('A name pasted that runs far past the limit');  // a paste
    assert.equal(await shown(), '"A name pasted that r"');
    assert.equal(await field(), 'A name pasted that r');
    await page.keyboard.type('xyz');
    assert.equal(await shown(), '"A name pasted that r"');

    await page.fill('#typing', '');
    const wide = '\u{1F409}'.repeat(25);  // 25 characters, 50 UTF-16 units
    await page.keyboard.insertText(wide);
    assert.equal(await shown(), JSON.stringify('\u{1F409}'.repeat(20)));
    assert.equal(await field(), '\u{1F409}'.repeat(20));
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});
